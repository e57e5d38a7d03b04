/*
 * Gives a test its own temporary folder and points XDG_CONFIG_HOME, and XDG_DATA_HOME beneath it,
 * there for as long as the object lives. The destructor puts both variables back as they were,
 * then deletes the folder. The product and shared paths name the settings files inside it, and
 * ReadFile and WriteFile read and write them as raw bytes.
 */
#pragma once
// A private, empty settings folder for one test: XDG_CONFIG_HOME points into it while alive.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lumenta::testing {

class TempConfigHome {
public:
    TempConfigHome() {
        // mkdtemp fills in the XXXXXX in place, so it needs the string's own writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumenta-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // A separate flag tells an unset variable apart from an empty one, so the destructor can
        // unset it rather than set it empty.
        if (old) saved_ = old, hadSaved_ = true;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        // The reader's data (the study log) stays in the test's folder too.
        if (const char* data = std::getenv("XDG_DATA_HOME")) savedData_ = data, hadSavedData_ = true;
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    ~TempConfigHome() {
        if (hadSaved_) {
            setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        if (hadSavedData_) {
            setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        std::error_code ignored;
        // Owner permissions are restored first, so a test that made a file or folder unwritable
        // does not stop remove_all. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path product() const { return root_ / "Verdanto" / "Lumenta - 5765 (yid).reg"; }
    std::filesystem::path shared() const { return root_ / "Quorvane.reg"; }

private:
    std::filesystem::path root_;
    std::string saved_;
    bool hadSaved_ = false;
    std::string savedData_;
    bool hadSavedData_ = false;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Parent folders are made first, so a nested path such as product() can be written straight
    // into a fresh root.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace lumenta::testing
