// The services that may be stopped, by their exact English display names.
#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace booster {

// Always offered for stopping.
inline constexpr std::wstring_view kUnneededServices[] = {
    L"ClipBook",
    L"Background Intelligent Transfer Service",
    L"Wireless Zero Configuration",
    L"Messenger",
    L"NetMeeting Remote Desktop Sharing",
    L"QoS RSVP",
    L"Remote Desktop Help Session Manager",
    L"SSDP Discovery Service",
    L"System Event Notification",
    L"Telnet",
    L"Terminal Services",
    L"Uninterruptible Power Supply",
    L"Windows Time",
    L"Alerter",
    L"Task Scheduler",
    L"Remote Registry",
    L"Error Reporting Service",
    L"Help and Support",
    L"Windows Error Reporting Service",
    L"SSDP Discovery",
    L"Portable Device Enumerator Service",
    L"NT LM Security Support Provider",
    L"Network DDE DSDM",
    L"Computer Browser",
    L"Network DDE",
    L"Distributed Link Tracking Client",
    L"Windows Media Player Network Sharing Service",
    L"UPnP Device Host",
    L"Peer Name Resolution Protocol",
    L"Peer Networking Grouping",
    L"Peer Networking Identity Manager",
    L"HomeGroup Provider",
    L"Windows Font Cache Service",
    L"Function Discovery Resource Publication",
    L"Function Discovery Provider Host",
    L"IPsec Policy Agent",
    L"IKE and AuthIP IPsec Keying Modules",
    L"IP Helper",
    L"Parental Controls",
    L"TCP/IP NetBIOS Helper",
    L"Adaptive Brightness",
    L"Application Experience",
    L"Encrypting File System (EFS)",
    L"Offline Files",
    L"ASP.NET State Service",
    L"HomeGroup Listener",
    L"Application Identity",
    L"Application Layer Gateway Service",
    L"Distributed Transaction Coordinator",
};

enum class Impact { kHigh, kMedium, kLow };

// Its services are offered for stopping unless the user ticks it.
struct Question {  // NOLINT(clang-analyzer-optin.performance.Padding): in reading order.
  std::wstring_view text;
  Impact impact;
  std::array<std::wstring_view, 3> services;
  // Ticked, a profile sets the service to automatic and starts it. Otherwise it is left alone.
  bool keeps_running = true;
};

inline constexpr Question kQuestions[] = {
    {L"I have a printer or use network printer", Impact::kMedium, {L"Print Spooler"}},
    {L"I have a scanner or a digital camera",
     Impact::kMedium,
     {L"Windows Image Acquisition (WIA)"}},
    {L"I use table PC pen and ink functionality", Impact::kMedium, {L"Tablet PC Input Service"}},
    {L"I use windows defender, I do not use another Anti-Spy ware software",
     Impact::kHigh,
     {L"Windows Defender"}},
    {L"I use windows firewall, I do not use another firewall software",
     Impact::kHigh,
     {L"Windows Firewall"}},
    {L"I use windows Backup to backup and restore files", Impact::kLow, {L"Windows Backup"}},
    {L"Allow windows update to download updates automaticaly", Impact::kHigh, {L"Windows Update"}},
    {L"I want transparent windows with 3D glass effects",
     Impact::kHigh,
     {L"Desktop Window Manager Session Manager"}},
    {L"Apply visual styles and effects on windows and buttons", Impact::kHigh, {L"Themes"}},
    {L"I use Bluetooth devices", Impact::kHigh, {L"Bluetooth Support Service"}},
    {L"I want system to index and cache files for fast searching ",
     Impact::kHigh,
     {L"Windows Search"}},
    {L"I use System Diagnostic and problem Detection tools",
     Impact::kMedium,
     {L"Diagnostic Policy Service"}},
    {L"I connect the computer to a network (internet included) by a mobile broadband service like "
     L"GSM and CDMA.",
     Impact::kHigh,
     {L"WWAN AutoConfig"}},
    {L"I use more than one user account", Impact::kHigh, {L"Secondary Logon"}, false},
    {L"I read smart cards by this computer (organizations or corporation)",
     Impact::kHigh,
     {L"Smart Card", L"Smart Card Removal Policy", L"Certificate Propagation"},
     false},
};

using Answers = std::bitset<std::size(kQuestions)>;

}  // namespace booster
