// The entry dialog on its own: the prefix functions, its boxes and handlers.
#include "nav/EntryDialog.h"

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
// string, "mailto" without its colon, a doubled prefix and a prefix with a space before or after
// all count as having one.
TEST(UrlHasAddress, FalseOnlyForABarePrefixInAnyCase) {
  for (const char* bare : {"http://", "HTTP://", "Http://", "ftp://", "FTP://", "mailto:", "MAILTO:"})
    EXPECT_FALSE(UrlHasAddress(bare)) << bare;
  for (const char* url : {"", "http://a", "ftp://x", "mailto:a@b", "http:/", "http:// ", " http://",
                          "mailto", "http://http://"})
    EXPECT_TRUE(UrlHasAddress(url)) << url;
}

TEST(EditableChoice, TheChosenEntryFollowsTheTextExactly) {
  EntryDialog dialog;
  // The default text "Web site" differs in case from the entry "Web Site", which is why no entry
  // is chosen.
  EXPECT_EQ(dialog.linkTypeBox.Text(), "Web site");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), -1);  // the initial text is none of the entries

  // The match is exact and case-sensitive: "FTP" chooses item 1, "ftp" chooses none.
  dialog.linkTypeBox.SetText("FTP");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), 1);
  dialog.linkTypeBox.SetText("ftp");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), -1);
  dialog.linkTypeBox.SetItemIndex(2);
  EXPECT_EQ(dialog.linkTypeBox.Text(), "Email Address");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), 2);
  // An index past the three entries empties the text and clears the choice.
  dialog.linkTypeBox.SetItemIndex(3);
  EXPECT_EQ(dialog.linkTypeBox.Text(), "");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), -1);

  // A language change replaces the entries; the text stays and the choice follows it.
  dialog.linkTypeBox.SetText("FTP");
  dialog.linkTypeBox.SetItems({"Spletna stran", "FTP", "E-pošta"});
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), 1);
  // No entry of this list reads "FTP", so the text stays and the choice drops to -1; in the list
  // before, "FTP" was still item 1.
  dialog.linkTypeBox.SetItems({"Web", "Datoteke", "E-pošta"});
  EXPECT_EQ(dialog.linkTypeBox.Text(), "FTP");
  EXPECT_EQ(dialog.linkTypeBox.ItemIndex(), -1);
}

// An Outcome of 0 before any showing is the same value Cancel records.
TEST(EntryDialog, StartsWithTheBuiltInTexts) {
  const EntryDialog dialog;
  EXPECT_STREQ(dialog.Kind(), "EntryDialog");
  EXPECT_EQ(dialog.Caption(), "Add Button");
  EXPECT_EQ(dialog.linkTypeBox.Items(), (std::vector<std::string>{"Web Site", "FTP", "Email Address"}));
  EXPECT_EQ(dialog.targetBox.Items(),
            (std::vector<std::string>{"_blank", "_self", "_parent", "_top"}));
  EXPECT_EQ(dialog.targetBox.ItemIndex(), -1);
  EXPECT_EQ(dialog.Outcome(), 0);
}

TEST(EntryDialog, LinkTypeChangeRewritesThePrefix) {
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
    EntryDialog dialog;
    dialog.urlBox.SetText(c.url);
    dialog.linkTypeBox.SetItemIndex(c.type);
    dialog.OnLinkTypeChange();
    EXPECT_EQ(dialog.urlBox.Text(), c.expected) << c.url << " to type " << c.type;
  }
}

// The round trip restores the address because only the prefix changes; path and query pass through
// both rewrites untouched.
TEST(EntryDialog, WebToMailAndBackRestoresTheAddress) {
  EntryDialog dialog;
  dialog.urlBox.SetText("http://www.a.com/page?x=1");
  dialog.linkTypeBox.SetItemIndex(2);
  dialog.OnLinkTypeChange();
  EXPECT_EQ(dialog.urlBox.Text(), "mailto:www.a.com/page?x=1");
  dialog.linkTypeBox.SetItemIndex(0);
  dialog.OnLinkTypeChange();
  EXPECT_EQ(dialog.urlBox.Text(), "http://www.a.com/page?x=1");
}

// "Gopher" matches no entry, so the index is -1 and the handler leaves the URL alone.
TEST(EntryDialog, TypedLinkTypeLeavesTheUrlAlone) {
  EntryDialog dialog;
  dialog.urlBox.SetText("http://a.com");
  dialog.linkTypeBox.SetText("Gopher");
  dialog.OnLinkTypeChange();
  EXPECT_EQ(dialog.urlBox.Text(), "http://a.com");
  dialog.linkTypeBox.SetText("FTP");  // typing an entry's exact text chooses it
  dialog.OnLinkTypeChange();
  EXPECT_EQ(dialog.urlBox.Text(), "ftp://a.com");
}

// Activating the dialog moves the focus to the Caption box, whichever box had it before.
TEST(EntryDialog, FocusAndCaret) {
  EntryDialog dialog;
  dialog.SetFocus(EntryDialog::Box::AltText);
  dialog.OnActivate();
  EXPECT_EQ(dialog.Focus(), EntryDialog::Box::Caption);

  dialog.urlBox.SetText("http://\xC3\xA9t\xC3\xA9");  // "http://été": 10 characters, 12 bytes
  dialog.urlBox.SetSelection(2, 5);
  // Entering the URL box drops the selection and puts the caret after the last character, counted
  // in characters: 10 here, not the 12 bytes.
  dialog.OnUrlBoxEnter();
  EXPECT_EQ(dialog.Focus(), EntryDialog::Box::Url);
  EXPECT_EQ(dialog.urlBox.SelStart(), 10u);
  EXPECT_EQ(dialog.urlBox.SelLength(), 0u);

  // Text set from code starts with the caret at the front; selections stay inside the text.
  dialog.urlBox.SetText("ftp://x");
  EXPECT_EQ(dialog.urlBox.SelStart(), 0u);
  // The length is cut at the end of the 7-character text: from 5 only 2 remain.
  dialog.urlBox.SetSelection(5, 100);
  EXPECT_EQ(dialog.urlBox.SelLength(), 2u);
  // A start past the end is pulled back to 7, leaving nothing to select.
  dialog.urlBox.SetSelection(100, 1);
  EXPECT_EQ(dialog.urlBox.SelStart(), 7u);
  EXPECT_EQ(dialog.urlBox.SelLength(), 0u);
}

// OK records 1, closes the dialog and sets ProjectChanged on the project passed in.
TEST(EntryDialog, OkRecordsOneAndMarksTheProjectChanged) {
  EntryDialog dialog;
  ProjectState project;
  dialog.BeginModal();
  EXPECT_TRUE(dialog.IsOpen());
  dialog.OnOkClicked(project);
  EXPECT_EQ(dialog.Outcome(), 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(project.ProjectChanged);

  // The next showing starts without the earlier OK.
  dialog.BeginModal();
  EXPECT_EQ(dialog.Outcome(), 0);
}

// Each run first closes with OK and then clears ProjectChanged, so the checks see only what the
// second closing did.
TEST(EntryDialog, CancelAndFrameRecordZero) {
  for (bool byFrame : {false, true}) {
    EntryDialog dialog;
    ProjectState project;
    dialog.BeginModal();
    dialog.OnOkClicked(project);  // an earlier OK must not linger
    project.ProjectChanged = false;
    dialog.BeginModal();
    if (byFrame) {
      dialog.OnClose();
    } else {
      dialog.OnCancelClicked();
    }
    EXPECT_EQ(dialog.Outcome(), 0) << byFrame;
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(project.ProjectChanged);
  }
}

}  // namespace
}  // namespace glintex
