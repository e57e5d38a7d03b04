// The folders of src/ depend on each other in one direction only: each file includes from its
// own folder and the folders below it, and only platform/qt touches Qt.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layers/include_scan.h"
#include "layers/payload_scan.h"
#include "platform/temp_config_home.h"

namespace lumenta {
namespace {

using testing::Describe;
using testing::FindLayerBreaches;
using testing::FindPayloadCasts;
using testing::LayerBreach;

// Splits the comma-separated LUMENTA_LAYER_ORDER into folder names, lowest layer first, which is
// the order FindLayerBreaches ranks by.
std::vector<std::string> LayerOrder() {
    std::vector<std::string> order;
    std::istringstream in(LUMENTA_LAYER_ORDER);
    for (std::string folder; std::getline(in, folder, ',');) order.push_back(folder);
    return order;
}

TEST(Layers, NoIncludePointsUpTheOrder) {
    // Scans the whole source tree, and the failure message lists each breach as src/file:line.
    const std::vector<LayerBreach> breaches = FindLayerBreaches(LUMENTA_SOURCE_ROOT, LayerOrder());
    EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

TEST(Layers, EveryFolderOfTheSourcesHasItsPlace) {
    const std::vector<std::string> order = LayerOrder();
    // Checks only the top level of the source root; plain files there are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(LUMENTA_SOURCE_ROOT)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        EXPECT_NE(std::find(order.begin(), order.end(), folder), order.end()) << folder;
    }
}

TEST(Layers, NoMessagePayloadIsCastOutsideTheQtBackend) {
    // Judges every source line outside platform/qt, whatever the layer order.
    const std::vector<LayerBreach> breaches = FindPayloadCasts(LUMENTA_SOURCE_ROOT);
    EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// A small tree with one file of each kind of fault, to show the scan names file and line.
class PlantedIncludes : public ::testing::Test {
protected:
    // Writes the text under <home>/src and creates its folders. The stream closes at the end of
    // the statement, before any scan reads the file.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = home.root() / "src" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::vector<LayerBreach> Scan() {
        // The planted tree uses its own four-folder order, with platform lowest and shell highest.
        return FindLayerBreaches(home.root() / "src", {"platform", "text", "view", "shell"});
    }

    // Each test gets a fresh fixture and with it its own TempConfigHome.
    testing::TempConfigHome home;
};

TEST_F(PlantedIncludes, AreReportedWithFileAndLine) {
    // fine.cpp includes its own folder, the lower platform folder and a standard header, and gives
    // no breach.
    Write("text/fine.cpp", "#include \"text/fine.h\"\n#include \"platform/surface.h\"\n#include <vector>\n");
    Write("text/upward.cpp", "#include \"text/upward.h\"\n\n  #  include \"view/text_view.h\" // no\n");
    Write("view/qt.h", "#pragma once\n#include <QString>\n#include \"platform/qt/qt_font.h\"\n");
    // Inside platform/qt, both Qt headers and the backend are allowed.
    Write("platform/qt/fine.cpp", "#include <QPainter>\n#include \"platform/qt/qt_font.h\"\n");
    Write("shell/stranger.cpp", "#include \"nowhere/thing.h\"\n");
    Write("other/file.cpp", "#include \"text/fine.h\"\n");
    const std::vector<LayerBreach> breaches = Scan();
    std::vector<std::string> where;
    for (const LayerBreach& b : breaches) where.push_back(b.file + ":" + std::to_string(b.line));
    EXPECT_EQ(where, (std::vector<std::string>{"other/file.cpp:1", "shell/stranger.cpp:1", "text/upward.cpp:3",
                                               "view/qt.h:2", "view/qt.h:3"}))
        << Describe(breaches);
    ASSERT_EQ(breaches.size(), 5u);
    EXPECT_EQ(breaches[2].text, "includes view/text_view.h: view lies above text");
}

TEST_F(PlantedIncludes, PayloadCastsAreReportedOutsideTheQtBackendOnly) {
    Write("shell/window.cpp",
          "LResult Proc(WindowHandle w, const Message& message) {\n"
          "    const auto* start = static_cast<const Start*>(creation->parameter);\n"
          "    auto* text = reinterpret_cast<AccessibleText*>(second);\n"
          "    const TapPoint point = message.Value<TapPoint>();\n"
          "    LParam packed = 0;\n"
          "    auto bytes = reinterpret_cast<const char*>(data.data());\n"
          "}\n");
    // The same kinds of line inside platform/qt are not reported.
    Write("platform/qt/events.cpp", "auto* request = reinterpret_cast<const DrawItemRequest*>(second);\nWParam w;\n");
    std::vector<std::string> where;
    for (const LayerBreach& b : FindPayloadCasts(home.root() / "src"))
        where.push_back(b.file + ":" + std::to_string(b.line));
    EXPECT_EQ(where, (std::vector<std::string>{"shell/window.cpp:2", "shell/window.cpp:3", "shell/window.cpp:5"}));
}

}  // namespace
}  // namespace lumenta
