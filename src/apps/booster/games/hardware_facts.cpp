#include "apps/booster/games/hardware_facts.h"

#include "common/language.h"
#include "common/system_texts.h"
#include "win/format.h"
#include "win/wmi.h"

namespace booster {
namespace {

using common::Text;
using common::WindowsValue;

enum DisplayLine {
  kProcessor,
  kMonitor,
  kResolution,
  kColors,
  kRefreshRate,
  kAdapter,
  kAdapterMemory,
  kCount
};

win::WmiRow LastInstance(std::wstring_view query) {
  const std::vector<win::WmiRow> rows = win::QueryWmi(query).value_or({});
  return rows.empty() ? win::WmiRow() : rows.back();
}

// Empty when the query did not yield the property.
std::wstring Labelled(Text label, const win::WmiRow& row, std::wstring_view property) {
  const auto found = row.find(property);
  return found == row.end() ? L"" : TextOf(label) + L": " + found->second;
}

}  // namespace

HardwareLines QueryHardwareFacts(std::vector<std::wstring> display) {
  constexpr wchar_t kMemory[] = L"TotalVisibleMemorySize";
  display.resize(kCount);
  win::WmiRow computer =
      LastInstance(L"SELECT SystemType, Manufacturer, Model FROM Win32_ComputerSystem");
  const win::WmiRow product =
      LastInstance(L"SELECT IdentifyingNumber FROM Win32_ComputerSystemProduct");
  win::WmiRow system = LastInstance(L"SELECT TotalVisibleMemorySize FROM Win32_OperatingSystem");
  if (system.contains(kMemory)) {
    system[kMemory] = common::KBToSizeText(win::LeadingInt(system[kMemory]));
  }
  return {
      win::Format(L"{} {}: ({}.{}) {}", WindowsValue(L"ProductName"), TextOf(Text::Version),
                  WindowsValue(L"CurrentVersion"), WindowsValue(L"CurrentBuildNumber"),
                  computer[L"SystemType"]),
      display[kProcessor],
      Labelled(Text::TotalMemory, system, kMemory),
      display[kAdapter],
      display[kAdapterMemory],
      display[kMonitor],
      display[kResolution],
      display[kColors],
      display[kRefreshRate],
      win::Format(L"{}:  {}  ,  {}", TextOf(Text::Computer),
                  Labelled(Text::Manufacturer, computer, L"Manufacturer"),
                  Labelled(Text::Model, computer, L"Model")),
      Labelled(Text::IdentifyingNumber, product, L"IdentifyingNumber"),
  };
}

}  // namespace booster
