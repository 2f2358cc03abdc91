// The entry dialog on its own: the prefix functions, its boxes and handlers.
#include "nav/Tfslide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nav/LinkPrefix.h"

namespace glintex {
namespace {

TEST(StripLinkPrefix, RemovesEachPrefixOnceInWebFtpMailOrder) {
  struct Case {
    const char* url;
    const char* rest;
  };
  const std::vector<Case> cases = {
      {"http://www.a.com", "www.a.com"},
      {"HTTP://www.a.com", "www.a.com"},
      {"fTp://files.a.com", "files.a.com"},
      {"MailTo:me@a.com", "me@a.com"},
      {"http://ftp://a.com", "a.com"},         // web then FTP: both go
      {"ftp://http://a.com", "http://a.com"},  // FTP then web: only the first
      {"http://ftp://mailto:x", "x"},
      {"mailto:http://x", "http://x"},
      {"http://http://a.com", "http://a.com"},  // each prefix at most once
      {"http://", ""},
      {"", ""},
      {"www.a.com", "www.a.com"},
      {"http:/a.com", "http:/a.com"},
      {" http://a.com", " http://a.com"},
      {"http://\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripLinkPrefix(c.url), c.rest) << c.url;
}

// Only a string that is exactly one prefix, in any case, counts as having no address; the empty
// string, an added space or a doubled prefix all count as having one.
TEST(UrlHasAddress, FalseOnlyForABarePrefixInAnyCase) {
  for (const char* bare : {"http://", "HTTP://", "Http://", "ftp://", "FTP://", "mailto:", "MAILTO:"})
    EXPECT_FALSE(UrlHasAddress(bare)) << bare;
  for (const char* url : {"", "http://a", "ftp://x", "mailto:a@b", "http:/", "http:// ", " http://",
                          "mailto", "http://http://"})
    EXPECT_TRUE(UrlHasAddress(url)) << url;
}

// ItemIndex is the index of the entry whose text equals the box text exactly, case included, and
// -1 if none does; "Web site" differs from "Web Site" by case.
TEST(EditableChoice, TheChosenEntryFollowsTheTextExactly) {
  Tfslide dialog;
  EXPECT_EQ(dialog.elink.Text(), "Web site");
  EXPECT_EQ(dialog.elink.ItemIndex(), -1);  // the initial text is none of the entries

  dialog.elink.SetText("FTP");
  EXPECT_EQ(dialog.elink.ItemIndex(), 1);
  dialog.elink.SetText("ftp");
  EXPECT_EQ(dialog.elink.ItemIndex(), -1);
  dialog.elink.SetItemIndex(2);
  EXPECT_EQ(dialog.elink.Text(), "Email Adress");
  EXPECT_EQ(dialog.elink.ItemIndex(), 2);
  // An index past the last entry clears the text and leaves no choice.
  dialog.elink.SetItemIndex(3);
  EXPECT_EQ(dialog.elink.Text(), "");
  EXPECT_EQ(dialog.elink.ItemIndex(), -1);

  // A language change replaces the entries; the text stays and the choice follows it.
  dialog.elink.SetText("FTP");
  dialog.elink.SetItems({"Spletna stran", "FTP", "E-pošta"});
  EXPECT_EQ(dialog.elink.ItemIndex(), 1);
  dialog.elink.SetItems({"Web", "Datoteke", "E-pošta"});
  EXPECT_EQ(dialog.elink.Text(), "FTP");
  EXPECT_EQ(dialog.elink.ItemIndex(), -1);
}

// A new dialog holds the built-in captions and entries, no target is chosen, and the outcome is 0.
TEST(Tfslide, StartsWithTheBuiltInTexts) {
  const Tfslide dialog;
  EXPECT_STREQ(dialog.Kind(), "Tfslide");
  EXPECT_EQ(dialog.texts.caption, "Add Buton");
  const std::vector<std::string> labels = {dialog.texts.l1, dialog.texts.l2, dialog.texts.l3,
                                           dialog.texts.l4, dialog.texts.l5};
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Caption", "Link Type", "URL", "Target", "Alternate Text"}));
  EXPECT_EQ(dialog.texts.bb2, "OK");
  EXPECT_EQ(dialog.texts.bb1, "Cancel");
  EXPECT_EQ(dialog.elink.Items(), (std::vector<std::string>{"Web Site", "FTP", "Email Adress"}));
  EXPECT_EQ(dialog.cblink.Items(),
            (std::vector<std::string>{"_blank", "_self", "_parent", "_top"}));
  EXPECT_EQ(dialog.cblink.ItemIndex(), -1);
  EXPECT_EQ(dialog.Outcome(), 0);
}

TEST(Tfslide, LinkTypeChangeRewritesThePrefix) {
  struct Case {
    const char* url;
    int type;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"http://www.a.com/x", 2, "mailto:www.a.com/x"},
      {"mailto:me@a.com", 0, "http://me@a.com"},
      {"HTTP://a.com", 1, "ftp://a.com"},
      {"", 0, "http://"},
      {"a.com", 1, "ftp://a.com"},
      {"http://ftp://a.com", 2, "mailto:a.com"},
      {"ftp://http://a.com", 0, "http://http://a.com"},
  };
  for (const Case& c : cases) {
    Tfslide dialog;
    dialog.eurl.SetText(c.url);
    dialog.elink.SetItemIndex(c.type);
    dialog.elinkChange();
    EXPECT_EQ(dialog.eurl.Text(), c.expected) << c.url << " to type " << c.type;
  }
}

// The round trip works because each change strips the old prefix completely before adding the new
// one.
TEST(Tfslide, WebToMailAndBackRestoresTheAddress) {
  Tfslide dialog;
  dialog.eurl.SetText("http://www.a.com/page?x=1");
  dialog.elink.SetItemIndex(2);
  dialog.elinkChange();
  EXPECT_EQ(dialog.eurl.Text(), "mailto:www.a.com/page?x=1");
  dialog.elink.SetItemIndex(0);
  dialog.elinkChange();
  EXPECT_EQ(dialog.eurl.Text(), "http://www.a.com/page?x=1");
}

// A typed type that matches no entry gives ItemIndex -1, and then elinkChange leaves the URL
// unchanged.
TEST(Tfslide, TypedLinkTypeLeavesTheUrlAlone) {
  Tfslide dialog;
  dialog.eurl.SetText("http://a.com");
  dialog.elink.SetText("Gopher");
  dialog.elinkChange();
  EXPECT_EQ(dialog.eurl.Text(), "http://a.com");
  dialog.elink.SetText("FTP");  // typing an entry's exact text chooses it
  dialog.elinkChange();
  EXPECT_EQ(dialog.eurl.Text(), "ftp://a.com");
}

// FormActivate moves focus to ename, whatever box held it before.
TEST(Tfslide, FocusAndCaret) {
  Tfslide dialog;
  dialog.SetFocus(Tfslide::Box::ealt);
  dialog.FormActivate();
  EXPECT_EQ(dialog.Focus(), Tfslide::Box::ename);

  dialog.eurl.SetText("http://\xC3\xA9t\xC3\xA9");  // "http://été": 10 characters, 12 bytes
  dialog.eurl.SetSelection(2, 5);
  // eurlEnter focuses the URL box and places the caret after the last character, counting
  // characters, not bytes, so it lands at 10 rather than 12, and the selection is cleared.
  dialog.eurlEnter();
  EXPECT_EQ(dialog.Focus(), Tfslide::Box::eurl);
  EXPECT_EQ(dialog.eurl.SelStart(), 10u);
  EXPECT_EQ(dialog.eurl.SelLength(), 0u);

  // Text set from code starts with the caret at the front; selections stay inside the text.
  dialog.eurl.SetText("ftp://x");
  EXPECT_EQ(dialog.eurl.SelStart(), 0u);
  // Selections are clamped to the text: start 5 with length 100 in 7 characters keeps 2, and start
  // 100 is moved to 7 with length 0.
  dialog.eurl.SetSelection(5, 100);
  EXPECT_EQ(dialog.eurl.SelLength(), 2u);
  dialog.eurl.SetSelection(100, 1);
  EXPECT_EQ(dialog.eurl.SelStart(), 7u);
  EXPECT_EQ(dialog.eurl.SelLength(), 0u);
}

// OK sets the outcome to 1, closes the dialog and marks the project changed; BeginModal resets the
// outcome to 0.
TEST(Tfslide, OkRecordsOneAndMarksTheProjectChanged) {
  Tfslide dialog;
  TProjectState project;
  dialog.BeginModal();
  EXPECT_TRUE(dialog.IsOpen());
  dialog.bb2Click(project);
  EXPECT_EQ(dialog.Outcome(), 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(project.ProjectChanged);

  // The next showing starts without the earlier OK.
  dialog.BeginModal();
  EXPECT_EQ(dialog.Outcome(), 0);
}

// Each pass first records an OK, so a leftover outcome of 1 would show; Cancel and closing the
// frame must both give 0 and leave ProjectChanged false.
TEST(Tfslide, CancelAndFrameRecordZero) {
  for (bool byFrame : {false, true}) {
    Tfslide dialog;
    TProjectState project;
    dialog.BeginModal();
    dialog.bb2Click(project);  // an earlier OK must not linger
    project.ProjectChanged = false;
    dialog.BeginModal();
    if (byFrame) {
      dialog.FormClose();
    } else {
      dialog.bb1Click();
    }
    EXPECT_EQ(dialog.Outcome(), 0) << byFrame;
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(project.ProjectChanged);
  }
}

}  // namespace
}  // namespace glintex
