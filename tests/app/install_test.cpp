// Installing into a prefix puts the game, its desktop entry, its icons and the note on its
// font where desktops look for them, and what lands there works.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "../platform/store_temp_dir.hpp"
#include "child_process.hpp"
#include "platform/render/png_file.hpp"

namespace lf {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::runChild;

TEST(Install, PutsTheGameItsEntryItsIconsAndTheFontNoteInTheirPlaces) {
    test::StoreTempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    auto r = runChild(LINGFU_CMAKE, {"--install", LINGFU_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;

    const fs::path game = prefix / "bin" / "lingfu";
    struct stat st {};
    ASSERT_EQ(stat(game.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    auto version = runChild(game.string(), {"--version"});
    EXPECT_EQ(version.out, "lingfu " LINGFU_VERSION "\n");
    // The game as players get it, whatever the build: no developer panel in the program (its
    // buttons' operation names are not in it).
    EXPECT_EQ(readBytes(game.string()).find("AddCopperCoin"), std::string::npos);

    const std::string note = readBytes((prefix / "share/doc/lingfu/FONTS").string());
    EXPECT_NE(note.find("fonts-wqy-microhei"), std::string::npos);
    EXPECT_NE(note.find("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"), std::string::npos);
    EXPECT_NE(note.find("LINGFU_FONT"), std::string::npos);

    const fs::path entry = prefix / "share/applications/lingfu.desktop";
    const std::string desktop = readBytes(entry.string());
    for (const char* line : {"\nExec=lingfu\n", "\nIcon=lingfu\n", "\nName[zh_CN]=灵符\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    const char* validator = "/usr/bin/desktop-file-validate";
    if (fs::exists(validator)) {
        auto v = runChild(validator, {entry.string()});
        EXPECT_EQ(v.status, 0) << v.out << v.err;
        EXPECT_EQ(v.out + v.err, "");  // not even a hint
    } else {
        ADD_FAILURE() << "desktop-file-validate is missing (scripts/common.sh installs it)";
    }

    std::istringstream sizes(LINGFU_ICON_SIZES);
    std::string size;
    int icons = 0;
    while (std::getline(sizes, size, ',')) {
        SCOPED_TRACE(size);
        ++icons;
        const int n = std::stoi(size);
        const fs::path png =
            prefix / "share/icons/hicolor" / (size + "x" + size) / "apps/lingfu.png";
        int w = 0, h = 0;
        std::vector<std::uint32_t> px;
        ASSERT_TRUE(loadPngRgba(png.string(), w, h, px));
        EXPECT_EQ(w, n);
        EXPECT_EQ(h, n);
        // A rounded tile: clear corners, an opaque middle, and a picture rather than a fill.
        EXPECT_EQ(px.front() & 0xFF, 0u);
        EXPECT_EQ(px.back() & 0xFF, 0u);
        EXPECT_EQ(px[std::size_t(n / 2) * std::size_t(n) + std::size_t(n / 2)] & 0xFF, 0xFFu);
        std::set<std::uint32_t> colours(px.begin(), px.end());
        EXPECT_GT(colours.size(), 40u);
    }
    EXPECT_GE(icons, 3);
}

}  // namespace
}  // namespace lf
