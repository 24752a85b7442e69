// The libraries as other makers' programs meet them: through regsvr32, the registry and scripts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "imaging/alpha_dib.h"
#include "ocx/hosting.h"
#include "win/automation.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/text.h"

namespace {

constexpr wchar_t kPictureId[] = L"Lucentia.lucPicture";
constexpr wchar_t kSwitchId[] = L"KQ_Adv_CheckBox.kq_checkbox";

DWORD RunTool(const wchar_t* program, std::vector<std::wstring> arguments) {
  // 999 stands for a program that could not be run. No test expects it, so that shows as a failure
  // too.
  return win::RunProgram(win::WindowsProgram(program), {.arguments = arguments}).value_or(999);
}

// Expects instead of asserting, so that the second library is still handled when the first fails.
// The fixture's constructor and destructor call this, and there ASSERT could not be used.
void RegisterBoth(bool add) {
  for (const wchar_t* library : {L"C:\\Suite\\imgctl.ocx", L"C:\\Suite\\tickctl.ocx"}) {
    EXPECT_EQ(add ? RunTool(L"regsvr32.exe", {L"/s", library})
                  : RunTool(L"regsvr32.exe", {L"/s", L"/u", library}),
              0u);
  }
}

// All identifiers of a library begin alike.
std::vector<std::wstring> OurKeys() {
  std::vector<std::wstring> ours;
  // The empty parent is the root itself, where the names of the classes lie. A parent that does
  // not exist is skipped, since nothing of ours can be left in it.
  for (const wchar_t* parent :
       {L"", L"CLSID", L"Interface", L"TypeLib", L"Wow6432Node\\Interface"}) {
    const auto key = win::Key::Open({HKEY_CLASSES_ROOT, parent});
    if (!key) continue;
    for (const std::wstring& name : key->SubkeyNames()) {
      for (const wchar_t* start : {L"{F0C2E5", L"{AE0EEE", kPictureId, kSwitchId}) {
        if (win::StartsWithNoCase(name, start)) ours.push_back(parent + (L"\\" + name));
      }
    }
  }
  return ours;
}

// A class that cannot be created gives a null pointer, which the caller has to check before using
// it.
win::ComPtr<IDispatch> Create(const wchar_t* prog_id) {
  CLSID id{};
  CLSIDFromProgID(prog_id, &id);
  return win::CreateInstance<IDispatch>(id).value_or(nullptr);
}

// Registers both libraries before each test and removes them after it, so every test also proves
// that unregistering is complete. The objects a test creates are its locals and are released
// before the destructor runs.
class RegisteredTest : public testing::Test {
 protected:
  RegisteredTest() { RegisterBoth(true); }
  ~RegisteredTest() override {
    RegisterBoth(false);
    EXPECT_EQ(OurKeys(), std::vector<std::wstring>()) << "unregistering leaves no trace";
  }
};

TEST_F(RegisteredTest, AScriptCallsWithoutOptionalArguments) {
  imaging::AlphaDib dib;
  ASSERT_TRUE(dib.InitializeDIB(20, 10));
  ASSERT_TRUE(win::RewriteFile(L"C:\\picture.bmp", dib.SaveToStream().value()));
  // Each check leaves with its own number, so the exit code names the one that failed. 42 is
  // reached only at the very end and cannot be mistaken for a script that stopped early. A row of
  // 80 bytes is 20 pixels at 4 bytes, and the opacity of 90 is the first step of a fade.
  const std::string script = R"(
    Set picture = CreateObject("Lucentia.lucPicture")
    If Not picture.AutoSize Or picture.Caption <> "Text" Then WScript.Quit 1
    If picture.LoadImage_FromFile("C:\missing.bmp") Then WScript.Quit 2
    If Not picture.LoadImage_FromFile("C:\picture.bmp") Then WScript.Quit 3
    If picture.ImageType <> 10 Then WScript.Quit 4
    picture.FadeInOut 0
    If picture.opacity <> 90 Then WScript.Quit 5
    picture.ShadowDepth = 7
    picture.OffsetImage True, 2, 2
    If picture.ShadowDepth <> 7 Or picture.ShadowOffsetX <> 2 Then WScript.Quit 6
    Dim wide, high, bytes, row, depth
    depth = 3
    picture.ShadowDepth = depth
    picture.GetImageScales wide, high, 3
    If picture.ShadowDepth <> 3 Or wide <> 20 Or high <> 10 Then WScript.Quit 8
    If Not picture.GetImageBytes(bytes, row) Or row <> 80 Then WScript.Quit 9
    If Not picture.SetImageBytes(bytes) Then WScript.Quit 10
    Set box = CreateObject("KQ_Adv_CheckBox.kq_checkbox")
    box.Checked = True
    If box.Checked <> True Or box.Small Or box.Font.Name <> "Tahoma" Then WScript.Quit 7
    WScript.Quit 42
  )";
  ASSERT_TRUE(win::RewriteFile(L"C:\\client.vbs", win::Bytes(script.begin(), script.end())));
  EXPECT_EQ(RunTool(L"cscript.exe", {L"C:\\client.vbs"}), 42u);
}

TEST_F(RegisteredTest, KeepsItsNumbersAndDefaultsAndUnloads) {
  // Asks the library itself whether it is still in use. GetModuleHandleW finds a module but does
  // not load it, so this may be called only after a picture has been created.
  const auto can_unload = [] {
    const auto entry = GetProcAddress(GetModuleHandleW(L"imgctl.ocx"), MAKEINTRESOURCEA(1));
    return reinterpret_cast<LPFNCANUNLOADNOW>(reinterpret_cast<void*>(entry))();
  };
  // Follows the name to the class: the unnamed value of its CLSID key is the identifier under
  // which the class is registered.
  const std::wstring class_key =
      L"CLSID\\" +
      win::ReadRegString({HKEY_CLASSES_ROOT, kPictureId + std::wstring(L"\\CLSID")}, L"")
          .value_or(L"");
  EXPECT_EQ(
      win::ReadRegString({HKEY_CLASSES_ROOT, class_key + L"\\MiscStatus\\1"}, L"").value_or(L""),
      L"147857");

  EXPECT_GE(OurKeys().size(), 11u);

  auto picture = Create(kPictureId);
  const auto box = Create(kSwitchId);
  ASSERT_TRUE(picture && box);
  // Compiled programs carry these numbers instead of the names, so a member that changes its
  // number breaks them without any error at build time.
  EXPECT_EQ(win::MemberId(picture.get(), L"Opacity"), 0x68030000 + 28);
  EXPECT_EQ(win::MemberId(picture.get(), L"FadeInOut"), 0x60030000 + 50);
  EXPECT_EQ(win::MemberId(box.get(), L"mon_gradient"), 0x60030009);
  EXPECT_EQ(support::Saved(picture.get())->Find(L"Props")->Int(), 5);
  EXPECT_EQ(support::KeysOf(support::Saved(box.get())), L"Small RoundedValue Font");

  // A bag without the key turns Small on, although a newly created box has it off, as the script
  // above checks. Forms saved without the key depend on this.
  box.As<IPersistPropertyBag>()->Load(ui::PropertyBag::Of().get(), nullptr);
  EXPECT_TRUE(win::GetProperty(box.get(), L"Small").Bool());
  EXPECT_EQ(win::GetProperty(box.get(), L"RoundedValue").Int(), 5);

  // The picture is the one object of this library still alive. The box comes from the other
  // library, so it may stay while this one becomes free to unload.
  EXPECT_EQ(can_unload(), S_FALSE);
  picture.reset();
  EXPECT_EQ(can_unload(), S_OK);
}

TEST(TypeLibrary, ListsItsTypesInOrderWithTheirReferencesIntact) {
  win::ComPtr<ITypeLib> library;
  // REGKIND_NONE reads the library from its file without registering it, so this test needs no
  // fixture.
  ASSERT_EQ(LoadTypeLibEx(L"C:\\Suite\\imgctl.ocx", REGKIND_NONE, library.put()), S_OK);
  const auto name_of = [](const win::ComPtr<ITypeInfo>& type) {
    win::Bstr name;
    // A missing type gives an empty name, so a broken reference shows up as "()" in the listing
    // instead of crashing the test.
    if (type) type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    return name.Text();
  };
  std::wstring listing;
  for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
    win::ComPtr<ITypeInfo> type;
    TYPEATTR* about = nullptr;
    library->GetTypeInfo(index, type.put());
    ASSERT_EQ(type->GetTypeAttr(&about), S_OK);
    // The "!" marks an interface that promises to have no members beyond those listed.
    listing += name_of(type) + (about->wTypeFlags & TYPEFLAG_FNONEXTENSIBLE ? L"! " : L" ");
    // The kind is tested in the loop's condition, so only classes list the interfaces they
    // implement.
    for (UINT i = 0; about->typekind == TKIND_COCLASS && i < about->cImplTypes; ++i) {
      HREFTYPE reference = 0;
      win::ComPtr<ITypeInfo> implemented;
      type->GetRefTypeOfImplType(i, &reference);
      type->GetRefTypeInfo(reference, implemented.put());
      listing += L"(" + name_of(implemented) + L") ";
    }
    // The attributes belong to the type that handed them out and must go back to it before it is
    // released at the end of the round.
    type->ReleaseTypeAttr(about);
  }
  EXPECT_EQ(listing,
            L"_lucPicture! lucPicture (_lucPicture) (_ISharedState) (__lucPicture) _ISharedState! "
            L"ISharedState (_ISharedState) __lucPicture! lcMaskSource lcMirrorEnum lcScaleMethod "
            L"lcGrayScales lcHitTestStyle lcOLEDropMode eImageFormatUC ");
}

}  // namespace
