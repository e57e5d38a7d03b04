#pragma once
// XDG_RUNTIME_DIR pointed, while this lives, at a folder of the test's own (mode 0700): a copy
// of the reader started in a test running alongside must not find this test's copy.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace lumenta::testing {

class PrivateRuntime {
public:
    explicit PrivateRuntime(const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        if (const char* value = std::getenv("XDG_RUNTIME_DIR")) saved_ = value;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~PrivateRuntime() {
        if (saved_) {
            setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }
    PrivateRuntime(const PrivateRuntime&) = delete;
    PrivateRuntime& operator=(const PrivateRuntime&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace lumenta::testing
