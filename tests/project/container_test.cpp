/*
 * Checks the project container end to end through ProjectPacker, UnpackProject and
 * ParseProjectContainer. A container holds the members' data back to back, then one 0x05, then an
 * index of name, size and stamp fields, each ended by 0x05. After the index come one 0x03, the
 * index length as ten characters padded with X, and CRLF. The first index entry is a marker that
 * is packed but not extracted. Crafted and Fields build containers by hand so the reader can be
 * given both accepted variants and damaged ones. The refusal tests check that nothing on disk
 * changes when a container is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/AtomicFile.h"
#include "project/ContainerTestFolder.h"
#include "project/LocalTime.h"
#include "project/glx/ContainerError.h"
#include "project/glx/ProjectContainer.h"
#include "project/glx/ProjectPacker.h"
#include "project/glx/UnpackProject.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace glintex {
namespace {

// Index fields are never escaped, so a member's data may hold this byte too, as a.txt does below.
const std::string E = "\x05";  // ends every index field

using ContainerTest = ContainerTestFolder;

// Pins the exact bytes the packer writes for three small files with one shared modification time.
TEST_F(ContainerTest, PacksByteForByte) {
  // 2 January 2020, 03:04:06 local: date (40 << 9 | 1 << 5 | 2) = 20514,
  // time (3 << 11 | 4 << 5 | 6 / 2) = 6275, stamp 20514 * 65536 + 6275.
  const std::time_t when = LocalTime(2020, 1, 2, 3, 4, 6);
  // The marker goes first, and its content "GLX" is the first three bytes of the container.
  const fs::path marker = Write("data/ena.inf", "GLX");
  const fs::path a = Write("temp/a.txt", "hi\x05\x03");
  const fs::path b = Write("temp/b.dat", "");
  // All three files get the same time, so every stamp in the index below is 20514 * 65536 + 6275 =
  // 1344411779.
  for (const fs::path& p : {marker, a, b}) SetModificationTime(p, when);
  // An existing target, so the test also covers replacing an older project.
  const fs::path target = Write("out/p.glx", "an older project");

  ProjectPacker packer;
  // The second path is the staging folder the packer works in before the target is replaced.
  packer.PackBegin(target, root_ / "temp" / "rs2354t");
  for (const fs::path& p : {marker, a, b}) packer.PackAddFile(p);
  packer.PackFinish();

  // Sizes per entry: "ena.inf" 7+1, "3" 1+1 and the stamp 10+1 give 21; each of the other two
  // entries gives 19, so 21+19+19 = 59.
  const std::string index = "ena.inf" + E + "3" + E + "1344411779" + E +  //
                            "a.txt" + E + "4" + E + "1344411779" + E +    //
                            "b.dat" + E + "0" + E + "1344411779" + E;
  ASSERT_EQ(index.size(), 59u);
  // The literals are split after "\x03" because '5' and '9' are hex digits and would otherwise
  // become part of the escape.
  const std::string expected = "GLX" "hi\x05\x03" + E + index + "\x03" "59XXXXXXXX" "\r\n";
  EXPECT_EQ(ReadWholeFile(target), expected);
  // The 14 trailer bytes are the 0x05, the 0x03, the ten-character length and CRLF, so 80 bytes in
  // all.
  EXPECT_EQ(expected.size(), 3u + 4u + 59u + 14u);
  // The container replaced the old file by a rename: nothing else beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "out"), fs::directory_iterator()), 1);
  // Expects PackFinish to leave this file in the staging folder that was given to PackBegin.
  EXPECT_TRUE(fs::exists(root_ / "temp" / "rs2354t" / "16546581.onf"));
}

// Times survive only to even seconds, so the expected time drops one second when the second is
// odd.
TEST_F(ContainerTest, RoundTripRestoresDataAndTimesToTwoSeconds) {
  std::string big(5000, '\0');
  // 7 is coprime to 256, so the first 256 bytes already take every byte value, including 0x05 and
  // 0x03.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + 3);
  struct Member {
    std::string name, data;
    std::time_t time;
  };
  // The times span 1980 to 2050, within the range a stamp can hold, and include odd and even
  // seconds.
  const Member members[] = {
      {"ena.inf", "marker", LocalTime(2001, 2, 3, 4, 5, 6)},
      {"FontFileA.dat", "TPF0\x05\x03\x05", LocalTime(2019, 7, 31, 23, 59, 59)},
      {"empty.dat", "", LocalTime(1980, 1, 1, 0, 0, 0)},
      {"slikaa.png", big, LocalTime(2050, 3, 4, 12, 0, 1)},
  };
  ProjectPacker packer;
  packer.PackBegin(root_ / "p.glx", root_ / "staging");
  for (const Member& m : members) {
    const fs::path p = Write("in/" + m.name, m.data);
    SetModificationTime(p, m.time);
    packer.PackAddFile(p);
  }
  packer.PackFinish();

  const fs::path out = root_ / "fresh" / "project";
  // The returned names follow index order and leave out the marker.
  EXPECT_THAT(UnpackProject(root_ / "p.glx", out),
              ElementsAre("FontFileA.dat", "empty.dat", "slikaa.png"));
  EXPECT_FALSE(fs::exists(out / "ena.inf"));  // the marker is never extracted
  // Starts at 1 to skip the marker. 23:59:59 is expected back as 23:59:58, and 12:00:01 as
  // 12:00:00.
  for (std::size_t i = 1; i < std::size(members); ++i) {
    const Member& m = members[i];
    EXPECT_EQ(ReadWholeFile(out / m.name), m.data) << m.name;
    EXPECT_EQ(ModificationTime(out / m.name), m.time - (m.time % 2 != 0 ? 1 : 0)) << m.name;
  }
}

// A container put together by hand: data, index, and its length field.
std::string Crafted(const std::string& data, const std::string& index,
                    const std::string& lengthField = "") {
  // An empty lengthField means "compute it". GoodIndex is 19 bytes, so it gets "19XXXXXXXX", and
  // the tests pass their own field to damage it.
  std::string field = lengthField;
  if (field.empty()) {
    field = std::to_string(index.size());
    field.resize(10, 'X');
  }
  // Same layout as the packer's output: data, 0x05, index, 0x03, the ten-character length, CRLF.
  return data + E + index + "\x03" + field + "\r\n";
}

// Every field, including the last, gets its 0x05, so an empty list gives an empty string and {""}
// gives a single 0x05.
std::string Fields(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields) out += f + E;
  return out;
}

// Marker "M" (1 byte) and member "ok" ("xy"), then what the case adds.
std::string GoodIndex() { return Fields({"ena.inf", "1", "0", "ok", "2", "0"}); }

// Each case must yield exactly the member "ok" with the given data, and nothing else in the output
// folder.
TEST_F(ContainerTest, AcceptsWhatThePackerWritesAndOldReadersRead) {
  struct Case {
    const char* what;
    std::string container;
    std::string memberData;
  };
  // The marker's own name is never used as a path, so even "../../evil" is accepted there. A stamp
  // of -1 means no time, and bytes after the last member are ignored.
  const Case cases[] = {
      {"plain", Crafted("Mxy", GoodIndex()), "xy"},
      {"marker name never used", Crafted("Mxy", Fields({"../../evil", "1", "0", "ok", "2", "0"})), "xy"},
      {"no time", Crafted("Mxy", Fields({"ena.inf", "1", "-1", "ok", "2", "-1"})), "xy"},
      {"leading zeros", Crafted("Mxy", Fields({"ena.inf", "01", "0", "ok", "002", "0"})), "xy"},
      {"padding anywhere in the length field",
       Crafted("Mxy", GoodIndex(), "1X9XXXXXXX"), "xy"},
      {"empty member", Crafted("M", Fields({"ena.inf", "1", "0", "ok", "0", "0"})), ""},
      {"data after the last member", Crafted("Mxyz", GoodIndex()), "xy"},
  };
  for (const Case& c : cases) {
    const fs::path file = Write("in.glx", c.container);
    const fs::path out = root_ / "out";
    // Each case starts from a missing output folder, so the count at the end sees only that case's
    // files.
    fs::remove_all(out);
    EXPECT_THAT(UnpackProject(file, out), ElementsAre("ok")) << c.what;
    EXPECT_EQ(ReadWholeFile(out / "ok"), c.memberData) << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1) << c.what;
  }
}

// Every damaged container must throw ContainerError and leave the whole tree, including out/keep,
// as it was.
TEST_F(ContainerTest, RefusesDamagedContainersBeforeWritingAnything) {
  const std::string good = Crafted("Mxy", GoodIndex());
  std::string no05 = good;
  // Position 3 is the 0x05 right after the three data bytes "Mxy".
  no05[3] = 'A';
  std::string no03 = good;
  // The trailer after the 0x03 is ten length characters plus CRLF, so the 0x03 sits 13 bytes from
  // the end.
  no03[good.size() - 13] = 'A';
  // The extra member has size 1 and data "z", so sizes add up (1 + 2 + 1 = 4) and only the name
  // can be at fault.
  const auto withMember = [](const std::string& name) {
    return Crafted("Mxyz", GoodIndex() + Fields({name, "1", "0"}));
  };
  struct Case {
    const char* what;
    std::string container;
  };
  // The 13-byte case is one byte short of the smallest trailer, 0x05, 0x03, ten length characters
  // and CRLF.
  const Case cases[] = {
      {"empty file", ""},
      {"shorter than the trailer", "\x05\x03" "0XXXXXXXXX\r"},
      {"length not a number", Crafted("Mxy", GoodIndex(), "2?XXXXXXXX")},
      {"length all padding", Crafted("Mxy", GoodIndex(), "XXXXXXXXXX")},
      {"length negative", Crafted("Mxy", GoodIndex(), "-19XXXXXXX")},
      {"length past the start", Crafted("Mxy", GoodIndex(), "9999999999")},
      {"no 0x05 before the index", no05},
      {"no 0x03 after the index", no03},
      {"index without final separator", Crafted("Mxy", GoodIndex() + "ok2")},
      {"fields not in threes", Crafted("Mxy", GoodIndex() + Fields({"x"}))},
      {"no member after the marker", Crafted("M", Fields({"ena.inf", "1", "0"}))},
      {"empty index", Crafted("", "")},
      {"size with a letter", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "2a", "0"}))},
      {"size empty", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "", "0"}))},
      {"size negative", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "-2", "0"}))},
      {"size with a sign", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "+2", "0"}))},
      {"size too large", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "99999999999999999999", "0"}))},
      {"marker size not a number", Crafted("Mxy", Fields({"ena.inf", "one", "0", "ok", "2", "0"}))},
      {"stamp not a number", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "2", "12:00"}))},
      {"stamp empty", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "2", ""}))},
      {"stamp beyond 32 bits", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "2", "2147483648"}))},
      {"sizes run past the data", Crafted("Mxy", Fields({"ena.inf", "1", "0", "ok", "3", "0"}))},
      {"marker runs past the data", Crafted("Mxy", Fields({"ena.inf", "4", "0", "ok", "0", "0"}))},
      {"parent folder", withMember("../x")},
      {"folder path", withMember("a/b")},
      {"backslash path", withMember("..\\x")},
      {"drive", withMember("C:x")},
      {"dot dot", withMember("..")},
      {"dot", withMember(".")},
      {"absolute path", withMember("/tmp/x")},
      {"empty name", withMember("")},
      {"non-ASCII name", withMember("caf\xE9.dat")},
      {"control character", withMember("a\tb")},
      {"name too long", withMember(std::string(256, 'n'))},
  };
  // A file already in out/ must survive, and out/project must never be created by a refused
  // container.
  const fs::path sentinel = Write("out/keep", "keep");
  const auto before = Tree();
  for (const Case& c : cases) {
    const fs::path file = Write("in.glx", c.container);
    EXPECT_THROW(UnpackProject(file, root_ / "out" / "project"), ContainerError) << c.what;
    // in.glx is removed before comparing, so the snapshot taken before the loop must match
    // exactly.
    fs::remove(file);
    EXPECT_EQ(Tree(), before) << c.what;
  }
  EXPECT_EQ(ReadWholeFile(sentinel), "keep");
}

// "ok" comes before "../x" in the index, yet it is not written either: the names are checked
// before any member is extracted.
TEST_F(ContainerTest, ParentFolderMemberWritesNothingOutside) {
  const fs::path file = Write("in.glx", Crafted("Mxyz", GoodIndex() + Fields({"../x", "1", "0"})));
  fs::create_directories(root_ / "project");
  EXPECT_THROW(UnpackProject(file, root_ / "project"), ContainerError);
  EXPECT_FALSE(fs::exists(root_ / "x"));
  EXPECT_FALSE(fs::exists(root_ / "project" / "ok"));
  // Unpacks a second time to inspect the message, which must name the container file and quote the
  // bad member name.
  try {
    UnpackProject(file, root_ / "project");
  } catch (const ContainerError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("in.glx"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("\"../x\""));
  }
}

// An existing symbolic link at the member's path must make the unpack fail rather than write
// through it.
TEST_F(ContainerTest, SymbolicLinkInTheFolderDoesNotCarryDataOutside) {
  const fs::path outside = Write("outside.txt", "precious");
  fs::create_directories(root_ / "project");
  fs::create_symlink(outside, root_ / "project" / "ok");
  const fs::path file = Write("in.glx", Crafted("Mxy", GoodIndex()));
  EXPECT_THROW(UnpackProject(file, root_ / "project"), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(outside), "precious");
}

// A missing file and a folder both fail, and the output folder is not created for either.
TEST_F(ContainerTest, UnreadableContainerIsAnError) {
  EXPECT_THROW(UnpackProject(root_ / "missing.glx", root_ / "out"), std::runtime_error);
  fs::create_directories(root_ / "folder.glx");
  EXPECT_THROW(UnpackProject(root_ / "folder.glx", root_ / "out"), std::runtime_error);
  EXPECT_FALSE(fs::exists(root_ / "out"));
}

// 17000 members plus the marker make 17001 entries, or 51003 fields. Data is empty and every size
// is 0, so the sizes add up.
TEST(ProjectContainerTest, IndexHasNoFixedNumberOfFields) {
  std::string index = Fields({"ena.inf", "0", "0"});
  const int members = 17000;  // 51003 fields
  for (int i = 0; i < members; ++i) index += Fields({"m" + std::to_string(i), "0", "-1"});
  const auto parsed = ParseProjectContainer(Crafted("", index));
  // ParseProjectContainer, unlike UnpackProject, returns the marker entry as well, hence members +
  // 1.
  ASSERT_EQ(parsed.size(), members + 1u);
  EXPECT_EQ(parsed.back().Name, "m16999");
}

// PackAddFile before PackBegin is a logic error, and a PackFinish that fails leaves the old target
// unchanged.
TEST_F(ContainerTest, PackerRefusesWhatCouldNotBeOpenedAgainAndKeepsTheOldFile) {
  const fs::path target = Write("p.glx", "old");
  const fs::path marker = Write("ena.inf", "M");
  ProjectPacker packer;
  EXPECT_THROW(packer.PackAddFile(marker), std::logic_error);

  packer.PackBegin(target, root_ / "staging");
  packer.PackAddFile(marker);
  // A name the unpacker would refuse, here non-ASCII, is refused already when packing.
  EXPECT_THROW(packer.PackAddFile(Write("caf\xC3\xA9.dat", "x")), ContainerError);
  EXPECT_THROW(packer.PackAddFile(root_ / "missing.dat"), std::runtime_error);
  // A container needs at least one member after the marker.
  EXPECT_THROW(packer.PackFinish(), std::logic_error);  // the marker alone
  EXPECT_EQ(ReadWholeFile(target), "old");

  // A new PackBegin starts over: nothing of the earlier attempt remains.
  packer.PackBegin(target, root_ / "staging");
  packer.PackAddFile(marker);
  packer.PackAddFile(Write("m.dat", "new"));
  packer.PackFinish();
  EXPECT_THAT(UnpackProject(target, root_ / "out"), ElementsAre("m.dat"));
  EXPECT_EQ(ReadWholeFile(root_ / "out" / "m.dat"), "new");
  // The data part starts with the marker's "M", followed directly by m.dat's "new".
  EXPECT_EQ(ReadWholeFile(target).substr(0, 4), "Mnew");
}

}  // namespace
}  // namespace glintex
