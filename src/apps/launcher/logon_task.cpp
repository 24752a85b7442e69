#include "apps/launcher/logon_task.h"

#include "win/file.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace launcher {
namespace {

constexpr wchar_t kTaskName[] = L"PCVorlen2014";

constexpr wchar_t kDefinition[] =
    LR"(<?xml version="1.0" encoding="UTF-16"?>
<Task version="1.3" xmlns="http://schemas.microsoft.com/windows/2004/02/mit/task">
  <RegistrationInfo>
        <Author>Quorvanex</Author>
    <Description>PC Vorlen Run</Description>
  </RegistrationInfo>
  <Triggers>
    <LogonTrigger>
      <Enabled>true</Enabled>
    </LogonTrigger>
  </Triggers>
  <Principals>
    <Principal id="Author">
            <LogonType>InteractiveToken</LogonType>
      <RunLevel>HighestAvailable</RunLevel>
    </Principal>
  </Principals>
  <Settings>
    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>
    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>
    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>
    <AllowHardTerminate>true</AllowHardTerminate>
    <StartWhenAvailable>false</StartWhenAvailable>
    <RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>
    <IdleSettings>
      <StopOnIdleEnd>true</StopOnIdleEnd>
      <RestartOnIdle>false</RestartOnIdle>
    </IdleSettings>
    <AllowStartOnDemand>true</AllowStartOnDemand>
    <Enabled>true</Enabled>
    <Hidden>false</Hidden>
    <RunOnlyIfIdle>false</RunOnlyIfIdle>
    <DisallowStartOnRemoteAppSession>false</DisallowStartOnRemoteAppSession>
    <UseUnifiedSchedulingEngine>false</UseUnifiedSchedulingEngine>
    <WakeToRun>false</WakeToRun>
    <ExecutionTimeLimit>P3D</ExecutionTimeLimit>
    <Priority>7</Priority>
  </Settings>
  <Actions Context="Author">
    <Exec>
      <Command>"{}"</Command>
    </Exec>
  </Actions>
</Task>)";

void RunScheduler(std::vector<std::wstring> arguments) {
  win::StartProgram(win::WindowsProgram(L"schtasks.exe"),
                    {.arguments = std::move(arguments), .show = SW_SHOWMINIMIZED})
      .status()
      .Ignore();
}

}  // namespace

std::wstring LogonTaskXml(std::wstring_view program_folder) {
  return win::Format(win::Replace(kDefinition, L"\n", L""),
                     win::EscapeXml(win::JoinPath(program_folder, L"bootwarden.exe")));
}

LogonTask::LogonTask() {
  delay_.Tick = [this] { Register(); };
}

LogonTask::~LogonTask() {
  if (delay_.running()) Register();
}

win::Status LogonTask::RunTime() {
  file_ = win::Environment(L"Temp") + L"\\PCVorlen2014.xml";
  const win::Status written =
      win::RewriteFile(file_, win::EncodeUtf16(LogonTaskXml(win::ProgramFolder()) + L"\r\n"));
  if (written) delay_.Start();
  return written;
}

void LogonTask::RemoveTime() {
  delay_.Stop();
  RunScheduler({L"/Delete", L"/TN", kTaskName, L"/F"});
}

void LogonTask::Register() {
  delay_.Stop();
  RunScheduler({L"/Create", L"/XML", file_, L"/TN", kTaskName});
}

}  // namespace launcher
