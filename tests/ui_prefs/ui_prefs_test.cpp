#include "ui_prefs/ui_prefs.h"

#include <cmath>

#include <gmock/gmock.h>

#include "json/write.h"
#include "support/file_size_limit.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

class UiPrefsFile : public testing::Test {
protected:
    Path write(std::string_view text) { return temp.write("data/ostrel/ui.ini", text); }
    std::string load() { return json::write(must(ui_load_fab_cart_pos(folders))); }

    TempFolder temp;
    AppFolders folders = temp.app_folders();
};

TEST_F(UiPrefsFile, SavesWholeNumbersAndCarriesItsOtherKeysOver) {
    const Path file =
        write("Loose=1\n; gone\n[UI]\nZoom = a=b\nFabCartX=3\n[ui]\nA=1\n[Other]\nB=2");
    must(ui_save_fab_cart_pos(folders, -12.5, -0.2));
    EXPECT_EQ(must(read_file(file)),
              "; Ostrel UI prefs (UTF-8)\n[UI]\nFabCartX=-13\nFabCartY=-0\nLoose=1\nZoom=a=b\n");

    must(ui_save_fab_cart_pos(folders, 12.5, 1e15));
    EXPECT_EQ(load(), R"({"x":13.0,"y":1000000000000000.0})");
}

TEST_F(UiPrefsFile, LoadsNothingWithoutTwoFiniteNumbers) {
    EXPECT_EQ(load(), "null");
    for (const std::string y :
         {"", "FabCartY=", "FabCartY=12px", "FabCartY=inf", "FabCartY=1e999"}) {
        write("[UI]\nFabCartX=1\n" + y);
        EXPECT_EQ(load(), "null") << y;
    }
    write("[UI]\nFabCartX=+1.5\nFabCartY=-2e1");
    EXPECT_EQ(load(), R"({"x":1.5,"y":-20.0})");
}

TEST_F(UiPrefsFile, AFailedSaveLeavesTheOldFileWhole) {
    must(ui_save_fab_cart_pos(folders, 1, 2));
    EXPECT_EQ(failure_of(ui_save_fab_cart_pos(folders, NAN, 4)), "坐标无效");
    const auto save_on_a_full_disk = [&] {
        const FileSizeLimit limit(10);
        return ui_save_fab_cart_pos(folders, 3, 4);
    };
    EXPECT_EQ(failure_of(save_on_a_full_disk()), "File too large");

    EXPECT_EQ(load(), R"({"x":1.0,"y":2.0})");
    EXPECT_THAT(files_in(folders.data), testing::ElementsAre("ostrel/ui.ini"));
}

} // namespace
} // namespace ostrel
