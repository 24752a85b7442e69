// One registry value, addressed by public fields and read or written in the form of its type.
// Failures throw `ClassError`; a read never fails, and gives `Default` instead.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "win/registry.h"

namespace privacy {

struct cRegistry {
  using Tagged = std::variant<std::monostate, std::wstring, int32_t, int16_t, win::Bytes>;

  static constexpr uint32_t kKeyFailed = 26001;
  static constexpr uint32_t kWriteFailed = 0x800469A9;
  static constexpr uint32_t kBadVerbList = 0x800469AC;
  static constexpr uint32_t kClassMissing = 0x800469AD;

  // An empty menu text stands for the usual one.
  struct Association {
    std::wstring exe_path = {};
    std::wstring class_name = {};
    std::wstring class_description = {};
    std::wstring extension = {};  // Without its dot.
    std::wstring open_menu_text = {};
    bool support_print = false;
    std::wstring print_menu_text = {};
    bool support_new = false;
    std::wstring new_menu_text = {};
    bool support_install = false;
    std::wstring install_menu_text = {};
    int default_icon_index = -1;
  };

  // The computer whose values are read and written; empty for this one. Keys are always local.
  const std::wstring& Machine() const { return machine; }
  void SetMachine(std::wstring_view name);

  bool KeyExists() const;
  bool CreateKey() const;
  bool DeleteKey() const;
  bool DeleteValue() const;

  // Leaves the type that it found in `ValueType`.
  Tagged Value();
  void SetValue(const Tagged& value) const;
  // These two set all five fields first. Writing an empty REG_SZ writes `fallback`.
  Tagged ValueEx(HKEY root, std::wstring section, std::wstring name, DWORD type, Tagged fallback);
  void SetValueEx(HKEY root, std::wstring section, std::wstring name, DWORD type, Tagged fallback,
                  const Tagged& value);

  // Empty for a missing key.
  std::vector<std::wstring> EnumerateValues() const;
  std::vector<std::wstring> EnumerateSections() const;

  void CreateEXEAssociation(const Association& association);
  // `items` are triples of verb, menu text and command line. The class must exist in `ClassKey`.
  void CreateAdditionalEXEAssociations(const std::wstring& class_name,
                                       const std::vector<std::wstring>& items);

  HKEY ClassKey = nullptr;
  std::wstring SectionKey = {};
  std::wstring ValueKey = {};
  DWORD ValueType = REG_NONE;
  Tagged Default = {};
  std::wstring machine = {};

 private:
  win::KeyPath Section() const { return {ClassKey, SectionKey}; }
  std::wstring SectionText() const;
  // The default value of a key of the classes, for the user's view and for the machine.
  void WriteClassValue(const std::wstring& key, const std::wstring& text);
};

}  // namespace privacy
