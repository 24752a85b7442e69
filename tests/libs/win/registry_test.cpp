/*
 * Checks reading, listing, deleting and exporting registry keys against real keys made for each
 * test. A list of awkward values serves both the direct round trip and the one through a .reg
 * file. The deletion and export tests take a dump of the scratch key first and compare it later,
 * so a partial deletion or a lossy restore shows up as a difference.
 */
#include "support/registry.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "win/reg_file.h"
#include "win/text.h"

namespace {

using support::ScratchKey;
using win::RegValue;
using win::Status;

// The order matters, because one test compares the key's listing with this list item by item. The
// first two differ only in a .reg file's quoting: the default value is written as @, a value named
// @ as "@". The text of `break` holds a line that looks like a key's header there.
std::vector<RegValue> OddValues() {
  return {RegValue::String(L"", L"@"),
          RegValue::String(L"@", L"C:\\a \"b\"\\"),
          RegValue::String(L"break", L"one\r\n[HKEY_CURRENT_USER\\x]"),
          RegValue::String(L"expand", L"%SystemRoot%\\\u0416", REG_EXPAND_SZ),
          {L"large", REG_BINARY, win::Bytes(70'000, 0xAB)},
          RegValue::MultiString(L"multi", {L"a", L"\u65E5"}),
          {L"none", REG_NONE, {}},
          RegValue::Dword(L"q\"uo\\te", 0xFFFFFFFE),
          {L"short dword", REG_DWORD, {1, 2}},
          {L"type", 0x1234, {9}},
          RegValue::String(std::wstring(5000, L'z'), std::wstring(3000, L'y'))};
}

TEST(Registry, GivesBackNamesTypesAndBytesExactly) {
  const ScratchKey scratch;
  std::vector<RegValue> values = OddValues();
  // Four bytes spell "ab" in UTF-16 with no closing zero. Read must return them as they are, while
  // ReadString gives the text. Inserting before the last item keeps the list in order.
  values.insert(values.end() - 1, {L"unterminated", REG_SZ, {'a', 0, 'b', 0}});
  for (const RegValue& value : values) scratch.Write(L"", value);

  const win::Key key = *win::Key::Open(scratch.path());
  // Starts as a failure, so the success expected below must have been set by Values.
  Status outcome(ERROR_GEN_FAILURE);
  EXPECT_TRUE(key.Values(&outcome) == values);
  EXPECT_EQ(outcome, Status());
  for (const RegValue& value : values) EXPECT_TRUE(*key.Read(value.name) == value) << value.name;
  EXPECT_EQ(*key.ReadString(L"unterminated"), L"ab");
  EXPECT_EQ(key.Read(L"multi")->Texts(), (support::Names{L"a", L"\u65E5"}));
  EXPECT_FALSE(key.ReadDword(L"short dword"));
}

TEST(Registry, AKeyKnowsItsOwnNameInTheRegistry) {
  const ScratchKey scratch;
  const auto key = win::Key::Create(scratch / L"Inner");
  ASSERT_TRUE(key);
  const auto name = key->RealName();
  ASSERT_TRUE(name);
  // HKEY_CURRENT_USER is really a key below \REGISTRY\USER named after the user's SID, so only the
  // start and the end of the name are compared.
  EXPECT_TRUE(win::StartsWithNoCase(*name, L"\\REGISTRY\\USER\\")) << win::ToUtf8(*name);
  EXPECT_TRUE(win::EndsWithNoCase(*name, scratch.path().subkey + L"\\Inner")) << win::ToUtf8(*name);
}

TEST(Registry, EnumerationEndsOnAKeyThatFailsAtEveryIndex) {
  const auto key = win::Key::Open(
      {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Perflib\\009"});
  ASSERT_TRUE(key);
  Status outcome;
  // A loop that stops only when told there are no more items would never end here. The failure has
  // to reach the caller, or the empty list would look like an empty key.
  EXPECT_TRUE(key->Values(&outcome).empty());
  EXPECT_FALSE(outcome);
}

TEST(Registry, DeletesNothingButWhatIsNamed) {
  const ScratchKey scratch;
  scratch.Write(L"a\\b", L"", L"default");
  const std::wstring before = scratch.Dump();

  // An empty subkey would mean the whole of HKEY_CURRENT_USER, and an empty child name the scratch
  // key itself.
  EXPECT_FALSE(win::DeleteRegTree({HKEY_CURRENT_USER, L""}));
  EXPECT_FALSE(win::DeleteRegTree(scratch.path().Child(L"")));
  // A function that reads up to the first zero would see just `a` and delete that key. In the next
  // line it would see an empty name, which is the default value written above.
  EXPECT_FALSE(win::DeleteRegTree(scratch.path().Child({L"a\0x", 3})));
  EXPECT_FALSE(win::DeleteRegValue(scratch / L"a\\b", {L"\0x", 2}));
  EXPECT_FALSE(win::DeleteRegKey(scratch / L"a"));
  {
    // The denial lasts only for this block, as the dump and the later deletion need the key again.
    const support::DeniedKey denied(scratch / L"a");
    EXPECT_EQ(win::DeleteRegTree(scratch / L"a"), Status(ERROR_ACCESS_DENIED));
  }
  EXPECT_EQ(scratch.Dump(), before);

  const ScratchKey linked({HKEY_LOCAL_MACHINE, L"Software\\Linked"});
  linked.Write(L"kept", L"name", L"text");
  const auto make_link = [&](std::wstring_view name, std::wstring_view target) {
    win::Unique<HKEY, RegCloseKey> link;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (scratch / name).subkey.c_str(), 0, nullptr,
                              REG_OPTION_CREATE_LINK, KEY_ALL_ACCESS, nullptr, link.put(), nullptr),
              0);
    // The link's target is stored without a closing zero, and as a \Registry\Machine path, not by
    // a root key's name.
    const win::ByteSpan to = win::AsBytes(target);
    ASSERT_EQ(RegSetValueExW(link.get(), L"SymbolicLinkValue", 0, REG_LINK, to.data(), to.size()),
              0);
  };
  make_link(L"a\\link", L"\\Registry\\Machine\\Software\\Linked");
  make_link(L"leaf", L"\\Registry\\Machine\\Software\\Linked\\kept");
  // Proves that the link leads to its target; otherwise the checks that `kept` survives would
  // prove nothing. An ASSERT inside the lambda leaves only the lambda.
  ASSERT_TRUE(scratch.Has(L"a\\link\\kept", L"name"));
  EXPECT_EQ(win::DeleteRegKey(scratch / L"leaf"), Status());
  EXPECT_FALSE(win::KeyExists(scratch / L"leaf"));
  EXPECT_TRUE(linked.Has(L"kept", L"name"));
  EXPECT_EQ(win::DeleteRegTree(scratch / L"a"), Status());
  EXPECT_FALSE(win::KeyExists(scratch / L"a"));
  EXPECT_TRUE(linked.Has(L"kept", L"name"));
}

TEST(RegFile, TheRegistryEditorRestoresAnExportExactlyAndIntoItsView) {
  const support::TempTree tree;
  const ScratchKey scratch({HKEY_LOCAL_MACHINE, L"Software\\Exported", win::View::k32});
  for (const RegValue& value : OddValues()) scratch.Write(L"odd] \u0416\\deeper", value);
  const std::wstring before = scratch.Dump();
  // The two views must be separate here, or a restore into the wrong one would go unnoticed.
  ASSERT_FALSE(win::KeyExists({HKEY_LOCAL_MACHINE, L"Software\\Exported", win::View::k64}));

  ASSERT_EQ(win::ExportRegFile(scratch.path(), tree / L"backup.reg"), Status());
  // With the key gone, an equal dump can only come from the merged file.
  ASSERT_EQ(win::DeleteRegTree(scratch.path()), Status());
  support::MergeRegFile(tree / L"backup.reg");
  EXPECT_TRUE(scratch.Dump() == before);

  // A line break in a value's name makes the export fail, and a failed export must leave no file
  // behind.
  scratch.Write(L"", L"line\nbreak", L"text");
  EXPECT_FALSE(win::ExportRegFile(scratch.path(), tree / L"partial.reg"));
  EXPECT_FALSE(tree.Has(L"partial.reg"));
}

}  // namespace
