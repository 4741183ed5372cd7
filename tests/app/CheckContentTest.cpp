// `sniper check-content` on small content folders: clean content passes, each kind of fault
// is one line naming the scene and the place, and the exit code says which.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/SniperProgram.h"

namespace {

struct CheckContentCli : testing_support::SniperProgram {
    std::filesystem::path content = dir / "content";

    void write(const std::string& name, const std::string& text) {
        const auto path = content / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    testing_support::Result check() { return sniper({"check-content", "--content", content.string()}); }
};

constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
    {"name": "Play", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
      {"kind": "Button", "fields": {"onClick": [{"target": "Canvas/Bar", "op": "SetFillAmount", "arg": 0.5}]}}]}]}]})";

}  // namespace

TEST_F(CheckContentCli, CleanContentPassesAndEveryFaultIsOneLine) {
    write("scenes.json", R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"}]})");
    write("scenes/menu.json", kMenu);
    auto r = check();
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("checked 1 scene: 0 problems"), std::string::npos) << r.out;

    write("scenes.json", R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"},
                                         {"name": "Broken", "file": "scenes/broken.json"},
                                         {"name": "Gone", "file": "scenes/gone.json"}]})");
    write("scenes/broken.json", R"({"objects": [
      {"name": "Odd", "postion": [0, 0, 0]},
      {"name": "Canvas", "children": [
        {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
        {"name": "Quit", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
          {"kind": "Button", "fields": {"onClick": [{"target": "Canvas/Bar", "op": "Explode"}]}}]}]}]})");
    r = check();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("Odd: unknown key 'postion'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Broken: Canvas/Quit:Button: no component of 'Canvas/Bar' takes 'Explode'"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("no file"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("checked 2 scenes: 3 problems"), std::string::npos) << r.out;
}

TEST_F(CheckContentCli, AMissingManifestIsAProblem) {
    const auto r = check();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("scenes.json: cannot be read"), std::string::npos) << r.out;
}
