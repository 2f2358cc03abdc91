/*
 * Checks font lookup through the shared FontEngine. Family names must resolve to installed files
 * or fall back to the system sans serif, and bold and italic must pick real faces before
 * synthesising. Installed family names must come back sorted, and a face must be opened once and
 * shared across sizes. Two tests damage font files on disk, one through FreeType faces opened
 * directly and one through an engine built on a private fontconfig file, and check that broken
 * fonts end in an exception or a fallback. All tests share one engine, so counts such as FaceOpens
 * depend on what earlier tests opened.
 */
#include "picture/FontEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/AtomicFile.h"

namespace glintex {
namespace {

namespace fs = std::filesystem;

// Every test uses this one instance, so faces opened by one test stay open for the next.
FontEngine& Engine() { return FontEngine::Shared(); }

TEST(FontEngine, FamiliesThatAreNotInstalledResolveToTheSystemSans) {
  const FontMatch sans = Engine().Resolve("sans-serif", false, false);
  ASSERT_TRUE(fs::exists(sans.path)) << sans.path;
  EXPECT_NE(sans.family.find("Sans"), std::string::npos) << sans.family;
  // "\xFF" is not UTF-8 and ":bold" would be syntax if the name were parsed.
  for (const char* name : {"MS Sans Serif", "No Such Family 7f3a", "", "\xFF", "Foo:bold"}) {
    const FontMatch m = Engine().Resolve(name, false, false);
    EXPECT_EQ(m.path, sans.path) << "family \"" << name << "\" gave " << m.family;
    EXPECT_FALSE(m.syntheticBold);
  }
  // Arial only has to resolve to an existing file, whatever family that turns out to be.
  const FontMatch arial = Engine().Resolve("Arial", false, false);
  EXPECT_TRUE(fs::exists(arial.path)) << arial.path;
}

TEST(FontEngine, InstalledFamiliesResolveToThemselves) {
  EXPECT_EQ(Engine().Resolve("DejaVu Serif", false, false).family, "DejaVu Serif");
  // Lookup ignores letter case but reports the installed spelling.
  EXPECT_EQ(Engine().Resolve("dejavu sans", false, false).family, "DejaVu Sans");
  EXPECT_NE(Engine().Resolve("DejaVu Serif", false, false).path,
            Engine().Resolve("DejaVu Sans", false, false).path);
}

TEST(FontEngine, BoldAndItalicUseRealFacesAndSynthesiseOnlyWhenMissing) {
  const FontMatch regular = Engine().Resolve("DejaVu Sans", false, false);
  const FontMatch bold = Engine().Resolve("DejaVu Sans", true, false);
  const FontMatch both = Engine().Resolve("DejaVu Sans", true, true);
  EXPECT_NE(bold.path, regular.path);
  EXPECT_FALSE(bold.syntheticBold);
  EXPECT_NE(both.path, bold.path);
  EXPECT_FALSE(both.syntheticBold || both.syntheticItalic);

  // The math family has one upright regular face only.
  const FontMatch math = Engine().Resolve("DejaVu Math TeX Gyre", true, true);
  // A family that is not installed resolves under another name, so the test is skipped; the DejaVu
  // Sans checks above have already run by then.
  if (math.family != "DejaVu Math TeX Gyre") GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
  EXPECT_TRUE(math.syntheticBold);
  EXPECT_TRUE(math.syntheticItalic);
  EXPECT_FALSE(Engine().Resolve("DejaVu Math TeX Gyre", false, false).syntheticBold);
}

TEST(FontEngine, InstalledFamiliesAreSortedUniqueAndIncludeDejaVu) {
  const std::vector<std::string> names = InstalledFontFamilies();
  ASSERT_FALSE(names.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
  const auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Neighbours must be in order ignoring case and never exactly equal; names that differ only in
  // case are not ruled out.
  for (std::size_t i = 1; i < names.size(); ++i) {
    EXPECT_LE(lower(names[i - 1]), lower(names[i]));
    EXPECT_NE(names[i - 1], names[i]);
  }
}

TEST(FontEngine, SizesOfOneFaceShareTheOpenedFile) {
  Font font;
  font.name = "DejaVu Serif";
  font.height = -23;
  Engine().ForFont(font);  // opens the face unless an earlier test did
  // Taken after the first open, so the counter must stay put for every later size, including 0 and
  // positive heights, and for a name that is substituted by the same file.
  const auto opens = Engine().FaceOpens();
  for (int height : {-11, -16, 0, 20, -23}) {
    font.height = height;
    EXPECT_GT(Engine().ForFont(font)->GlyphFor(U'A').advance, 0);
  }
  font.name = "Times New Roman";  // substituted by the same serif
  Engine().ForFont(font);
  EXPECT_EQ(Engine().FaceOpens(), opens);
}

// Damaged font files: opening refuses them with an error, or the glyphs that
// cannot be read come out empty. Nothing crashes or reads out of bounds.
TEST(FontEngine, TruncatedFontFilesAreRefusedOrDrawNothing) {
  const std::string source = Engine().Resolve("DejaVu Sans", false, false).path;
  const std::string bytes = ReadWholeFile(source);
  const fs::path dir = fs::temp_directory_path() / ("glintex_fonts_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto library = std::make_shared<FreeTypeLibrary>();
  // Lengths run from an empty file, through a bare header, to all but the last 100 bytes.
  for (std::size_t length : {std::size_t{0}, std::size_t{12}, std::size_t{200}, std::size_t{4000},
                             bytes.size() / 3, bytes.size() - 100}) {
    const fs::path file = dir / ("cut_" + std::to_string(length) + ".ttf");
    WriteFileAtomically(file, std::string_view(bytes).substr(0, length));
    try {
      // Either the face fails to open with a runtime_error or every glyph lookup returns; any
      // other exception fails the test.
      auto face = std::make_shared<FontFace>(library, file.string(), 0);
      SizedFont sized(face, -16, true, true);
      for (char32_t c : U"AgZ\u00E9\u20AC\U0001F600") sized.GlyphFor(c);
    } catch (const std::runtime_error& e) {
      // A refusal must carry a non-empty message.
      EXPECT_NE(std::string(e.what()), "") << length;
    }
  }
  // A file that does not exist is refused as soon as the face is constructed.
  EXPECT_THROW(FontFace(library, (dir / "missing.ttf").string(), 0), std::runtime_error);
  fs::remove_all(dir);
}

// An engine on a private fontconfig setup, so that its fonts can be damaged.
std::unique_ptr<FontEngine> EngineWithConfig(const fs::path& configFile) {
  const char* old = std::getenv("FONTCONFIG_FILE");
  // Copied before setenv, since the string that getenv returned may be overwritten by the next
  // change to the environment.
  const std::string saved = old != nullptr ? old : "";
  setenv("FONTCONFIG_FILE", configFile.c_str(), 1);
  std::unique_ptr<FontEngine> engine;
  try {
    // A constructor that throws leaves engine null, which callers read as no usable font.
    engine = std::make_unique<FontEngine>();
  } catch (...) {
    engine.reset();
  }
  // Restores the variable, or removes it if it was unset, so later engines use the normal
  // configuration.
  if (old != nullptr) {
    setenv("FONTCONFIG_FILE", saved.c_str(), 1);
  } else {
    unsetenv("FONTCONFIG_FILE");
  }
  return engine;
}

// A font that fontconfig listed but that is damaged by the time it is drawn
// gives way to the configured sans serif; with no usable font at all the
// error is clear.
TEST(FontEngine, UnusableFaceFallsBackToSansOrReportsAnError) {
  const fs::path dir = fs::temp_directory_path() / ("glintex_fc_" + std::to_string(::getpid()));
  // Clears leftovers from an earlier run that had the same process id.
  fs::remove_all(dir);
  fs::create_directories(dir / "fonts");
  fs::copy_file(Engine().Resolve("DejaVu Sans", false, false).path, dir / "fonts" / "sans.ttf");
  fs::copy_file(Engine().Resolve("DejaVu Serif", false, false).path, dir / "fonts" / "serif.ttf");
  const fs::path config = dir / "fonts.conf";
  // The configuration lists only the two copied files, keeps its cache inside the test folder and
  // maps sans-serif to DejaVu Sans.
  WriteFileAtomically(config,
                      "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + (dir / "fonts").string() +
                          "</dir>\n<cachedir>" + (dir / "cache").string() +
                          "</cachedir>\n<alias><family>sans-serif</family><prefer><family>"
                          "DejaVu Sans</family></prefer></alias>\n</fontconfig>\n");

  auto engine = EngineWithConfig(config);
  ASSERT_NE(engine, nullptr);
  // Confirms that the engine sees the private copies rather than the installed fonts.
  ASSERT_EQ(engine->Resolve("DejaVu Serif", false, false).path,
            (dir / "fonts" / "serif.ttf").string());

  // The file is damaged after resolving, so fontconfig still lists it when the engine opens it.
  WriteFileAtomically(dir / "fonts" / "serif.ttf", "not a font at all");
  Font serif;
  serif.name = "DejaVu Serif";
  const auto sized = engine->ForFont(serif);
  // The glyph still has coverage, so it came from the sans serif fallback.
  EXPECT_FALSE(sized->GlyphFor(U'A').coverage.empty());
  const auto opens = engine->FaceOpens();
  engine->ForFont(serif);  // the broken file is not tried again
  EXPECT_EQ(engine->FaceOpens(), opens);

  // With both files unusable no fallback is left; building the engine may already fail, and then
  // there is nothing to check.
  WriteFileAtomically(dir / "fonts" / "sans.ttf", "");
  auto broken = EngineWithConfig(config);
  if (broken != nullptr) {
    EXPECT_THROW(broken->ForFont(serif), std::runtime_error);
  }
  // Engines are released before their font files are deleted.
  engine.reset();
  broken.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace glintex
