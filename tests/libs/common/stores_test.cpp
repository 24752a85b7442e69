/*
 * Writes settings, list files and registry values through the shared helpers and reads them back,
 * in places by a second route such as the raw bytes or another reader. The tests work on a
 * temporary tree, on scratch keys or on settings that they clear first, so leftovers from an
 * earlier run do not decide the result. Much of what they fix is how failures are reported, which
 * differs from one helper to the next.
 */
#include <gtest/gtest.h>

#include "common/advanced_registry.h"
#include "common/list_file.h"
#include "common/registry_functions.h"
#include "common/shared_settings.h"
#include "common/system_texts.h"
#include "support/files.h"
#include "support/registry.h"

namespace {

using common::AdvancedRegistryCM;
using support::Names;

TEST(Settings, FallBackOnlyWhenNothingIsStored) {
  support::ClearSettings();
  const common::Setting& check = common::settings::kCheckForUpdates;
  EXPECT_EQ(check.Read(), L"1");
  // An empty text counts as stored, so the default of 1 must not come back until the value is
  // removed.
  check.Write(L"");
  EXPECT_EQ(check.Read(), L"");
  check.Write(L"0");
  EXPECT_EQ(common::ShellRegRead(
                L"HKEY_CURRENT_USER\\Software\\Quorvanex\\Settings\\PC Vorlen 2014\\Update\\Check"),
            L"0");
  // The name lacks the space after PC, so it is another place in the store; this reader gives an
  // empty text there and knows no default.
  EXPECT_EQ(common::SettingsStore::ReadValue(L"PCVorlen 2014", L"Update", L"Check"), L"");
  check.Remove();
  EXPECT_EQ(check.Read(), L"1");
}

TEST(ListFile, KeepsItsFormatAndLosesNoItem) {
  const support::TempTree tree;
  const std::wstring path = tree / L"list";
  // The file does not exist yet, and that loads as an empty list.
  EXPECT_EQ(common::LoadListFile(path), Names{});
  const std::pair<Names, std::string> forms[] = {
      {{}, ""},
      {{L" a", L"", L"x\ny\u00E9"}, " a\r\n\r\nx\ny\xE9\r\n"},
      {{L"\u0416"}, "\xEF\xBB\xBF\xD0\x96\r\n"},
  };
  // The same path is used again, so the last form, 7 bytes, must fully replace the 12 bytes before
  // it.
  for (const auto& [items, bytes] : forms) {
    ASSERT_TRUE(common::SaveListFile(path, items));
    EXPECT_EQ(support::Content(path), bytes);
    EXPECT_EQ(common::LoadListFile(path), items);
  }
  // More items than a signed 16-bit counter could hold, which is 32,767.
  ASSERT_TRUE(common::SaveListFile(path, Names(40'000, L"item")));
  EXPECT_EQ(common::LoadListFile(path).size(), 40'000u);
  EXPECT_EQ(common::SplitLines(L"a\rb\nc\r\nd", common::LoneLineFeed::kEndsLine),
            (Names{L"a", L"b", L"c", L"d"}));
}

TEST(AdvancedRegistry, SaysTrueOnlyForWhatItDid) {
  using enum AdvancedRegistryCM::Flavor;
  for (const auto flavor : {kPlain, kMarksErrors}) {
    const AdvancedRegistryCM registry(flavor);
    const support::ScratchKey scratch;
    const std::wstring key = (scratch / L"a\\b").Text();
    const std::wstring text(300, L'\u0416');

    // The key is not there yet, and writing a value does not create it.
    EXPECT_FALSE(registry.SetStringValue(key, L"name", text));
    EXPECT_FALSE(registry.DeleteKeyValue(key, L"name"));
    EXPECT_EQ(registry.GetStringValue(key, L"name"), flavor == kPlain ? L"" : L"Error");
    // For a missing key, and below for a missing value, the plain flavor answers false and the
    // other one true.
    EXPECT_EQ(registry.DeleteKey(key), flavor == kMarksErrors);
    ASSERT_TRUE(registry.CreateKey(key));
    EXPECT_EQ(registry.DeleteKeyValue(key, L"name"), flavor == kMarksErrors);
    EXPECT_TRUE(registry.SetStringValue(key, L"", L" " + text + L" "));
    // The spaces around the text are gone, and its 300 characters come back uncut.
    EXPECT_EQ(registry.GetStringValue(key, L""), text);
    // A key that still has a subkey is not deleted, and what lies below it stays.
    EXPECT_FALSE(registry.DeleteKey((scratch / L"a").Text()));
    EXPECT_TRUE(registry.KeyValueExist(key, L""));
    EXPECT_TRUE(registry.CreateKey(L"HKEY_CURRENT_USER"));
    // Root names must match in case.
    EXPECT_FALSE(registry.KeyExist(L"HKEY_current_user"));
  }
}

TEST(RegistryFunctions, HandlesNumbersAndBytes) {
  using Reading = common::RegistryFunctions::DWordReading;
  common::RegistryFunctions registry;
  const support::ScratchKey scratch;
  const std::wstring key = (scratch / L"new").Text();
  // The length is given because the text begins with a null character, which would otherwise end
  // it at once.
  const std::wstring bytes(L"\0\u00FF\u20ACxx", 5);

  // Fails for want of the key; the number written next creates it, after which the same call
  // succeeds.
  EXPECT_FALSE(registry.SetBinaryValue(key, L"bytes", bytes));
  EXPECT_TRUE(registry.SetDWordValue(key, L"number", -2));
  EXPECT_TRUE(registry.SetBinaryValue(key, L"bytes", bytes));
  // One byte for each character, with the euro sign as 80.
  EXPECT_EQ(win::ReadRegValue(scratch / L"new", L"bytes")->data,
            (win::Bytes{0, 0xFF, 0x80, 'x', 'x'}));
  EXPECT_EQ(registry.GetBinaryValue(key, L"bytes"), bytes);
  EXPECT_EQ(registry.GetDWordValue(key, L"number"), Reading(-2));
  EXPECT_TRUE(registry.RegistryReadOK());
  EXPECT_EQ(registry.GetDWordValue(key, L"bytes"), Reading(L"Error"));
  EXPECT_FALSE(registry.RegistryReadOK());
  EXPECT_EQ(registry.GetStringValue(L"HKEY_NOWHERE\\a", L""), std::nullopt);
  EXPECT_EQ(common::ShellRegRead(key + L"\\number"), L"-2");
  EXPECT_EQ(common::RegistryErrorText(6), L"Undefined Error Code :  6");
}

}  // namespace
