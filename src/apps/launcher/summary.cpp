#include "apps/launcher/summary.h"

#include "common/list_file.h"
#include "common/system_texts.h"
#include "win/format.h"
#include "win/path.h"
#include "win/wmi.h"

namespace launcher {
namespace {

using common::WindowsValue;

constexpr wchar_t kMark[] = L"\u2022 ";
constexpr wchar_t kGap[] = L"         ";

struct Summary {
  std::wstring maker;
  std::wstring model;
  std::wstring serial_number;
  std::wstring physical_memory;
  std::wstring virtual_memory;
};

std::vector<win::WmiRow> Query(std::wstring_view query) {
  return win::QueryWmi(query).value_or({});
}

std::wstring MemoryText(const wchar_t* caption, const std::wstring& kilobytes) {
  const auto size = win::ParseInt(kilobytes);
  return size ? caption + common::KBToSizeText(*size) : L"";
}

Summary GetSummary() {
  Summary summary;
  for (auto& row : Query(L"Select Manufacturer, Model from Win32_ComputerSystem")) {
    const std::wstring& maker = row[L"Manufacturer"];
    summary.maker = maker.empty() ? L"" : L"Manufacturer: " + maker;
    summary.model = L"Model: " + row[L"Model"];
  }
  for (auto& row : Query(L"Select IdentifyingNumber from Win32_ComputerSystemProduct")) {
    summary.serial_number = L"Serial Number: " + row[L"IdentifyingNumber"];
  }
  for (auto& row :
       Query(L"Select TotalVisibleMemorySize, TotalVirtualMemorySize from Win32_OperatingSystem")) {
    summary.physical_memory = MemoryText(L"Phisical Memory: ", row[L"TotalVisibleMemorySize"]);
    summary.virtual_memory = MemoryText(L"Virtual Memory: ", row[L"TotalVirtualMemorySize"]);
  }
  return summary;
}

}  // namespace

std::wstring QuickInformation() {
  const Summary summary = GetSummary();
  const std::wstring processor = common::ShellRegRead(
      L"HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\"
      L"ProcessorNameString");
  std::vector<std::wstring> display = common::LoadListFile(win::InProgramFolder(kDisplayReport));
  display.resize(7);

  const auto item = [](const std::wstring& text) { return kMark + text; };
  return win::Join(
      {item(L"Windows:: " + WindowsText(L" ")), item(L"Processor:: " + processor),
       item(L"Machine:: " + summary.maker + L" ") + item(summary.model + L" ") +
           item(summary.serial_number),
       item(L"Memory:: ") + item(summary.physical_memory) + kGap + item(summary.virtual_memory),
       item(display[5]) + kGap + item(display[6])},
      L"\r\n");
}

std::wstring WindowsText(const wchar_t* separator) {
  return win::Format(L"{}{}Version: ({}.{}) {}", WindowsValue(L"ProductName"), separator,
                     WindowsValue(L"CurrentVersion"), WindowsValue(L"CurrentBuildNumber"),
                     WindowsValue(L"CSDVersion"));
}

std::wstring Greeting() { return L"Hi " + WindowsValue(L"RegisteredOwner") + L","; }

}  // namespace launcher
