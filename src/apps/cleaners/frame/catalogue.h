// The built-in junk patterns.
#pragma once

#include <string_view>

#include "common/language.h"

namespace cleaners {

struct JunkType {
  std::wstring_view pattern;
  common::Text description;
};

// The user's ticks are stored by position, so rows are never reordered, not even the repeats.
inline constexpr JunkType kCatalogue[] = {
    {L"*.~*", common::Text::JunkTemporaryFiles},
    {L"~*.*", common::Text::JunkTemporaryFiles},
    {L"*.??~", common::Text::JunkTemporaryFiles},
    {L"*.---", common::Text::JunkTemporaryFiles},
    {L"*.tmp", common::Text::JunkTemporaryFiles},
    {L"*._mp", common::Text::JunkTemporaryFiles},
    {L"*~tmp.*", common::Text::JunkTemporaryFiles},
    {L"*.??$", common::Text::JunkTemporaryFiles},
    {L"*.shd", common::Text::JunkTemporaryFiles},
    {L"*.fic", common::Text::JunkTemporaryFiles},
    {L"*.$sa", common::Text::JunkTemporaryFiles},
    {L"*._detmp", common::Text::JunkTemporaryFiles},
    {L"*.^", common::Text::JunkTemporaryFiles},
    {L"*.db$", common::Text::JunkTemporaryDbase},
    {L"*.$$$", common::Text::JunkMsDosTemporary},
    {L"*.old", common::Text::JunkBackupFiles},
    {L"*.bak", common::Text::JunkBackupFiles},
    {L"*.bac", common::Text::JunkBackupFiles},
    {L"*.bup", common::Text::JunkBackupFiles},
    {L"*.cpy", common::Text::JunkBackupFiles},
    {L"*.prv", common::Text::JunkBackupFiles},
    {L"*.syd", common::Text::JunkBackupFiles},
    {L"*.pf", common::Text::JunkPrefetch},
    {L"*.MS", common::Text::JunkMicrosoftBackup},
    {L"*.chk", common::Text::JunkScandiskErrorData},
    {L"t3v?????.*", common::Text::JunkScandiskErrorData},
    {L"*.gid", common::Text::JunkTemporaryHelpData},
    {L"thumbs.db", common::Text::JunkCacheFile},
    {L"dxva_sig.txt", common::Text::JunkVideoError},
    {L"mscreate.dir", common::Text::JunkTemporaryDirInfo},
    {L"chklist.*", common::Text::JunkChecklists},
    {L"0???????.nch", common::Text::JunkTemporaryCachedData},
    {L"*.dmp", common::Text::JunkTemporaryDumpData},
    {L"_istmp*.*", common::Text::JunkTemporaryInstall},
    {L"*.fnd", common::Text::JunkFindResult},
    {L"*_ofidx.*", common::Text::JunkFindFastIndexer},
    {L"0*.nch", common::Text::JunkOutlookExpress},
    {L"scandisk.log", common::Text::JunkScandiskLog},
    {L"SchedLgU.txt", common::Text::JunkWindowsLog},
    {L"*.err", common::Text::JunkErrorLogs},
    {L"*.errorlog", common::Text::JunkErrorLogs},
    {L"*.xlk", common::Text::JunkExcelBackup},
    {L"*.mch", common::Text::JunkXtraCache},
    {L"*.temp", common::Text::JunkTemporaryFiles},
    {L"*.@@@", common::Text::JunkTemporaryFiles},
    {L"*.$db", common::Text::JunkTemporaryDbaseOther},
    {L"*.?$?", common::Text::JunkTemporaryFiles},
    {L"*.??$", common::Text::JunkTemporaryFiles},
    {L"*.??~", common::Text::JunkTemporaryFiles},
    {L"*.?~?", common::Text::JunkTemporaryFiles},
    {L"*.diz", common::Text::JunkTemporaryFiles},
    {L"*.ftg", common::Text::JunkHelpWordList},
    {L"*.fts", common::Text::JunkHelpWordList},
    {L"*.sdi", common::Text::JunkArchiveContent},
    {L"*.spc", common::Text::JunkTemporaryFiles},
    {L"*.log?", common::Text::JunkTemporaryFiles},
    {L"mscreate.dir", common::Text::JunkTemporaryFiles},
    {L"*._dd", common::Text::JunkTemporaryFiles},
    {L"*.pch", common::Text::JunkTemporaryFiles},
    {L"*.ncb", common::Text::JunkTemporaryFiles},
    {L"*.aps", common::Text::JunkTemporaryFiles},
    {L"*.ilk", common::Text::JunkTemporaryFiles},
    {L"*.sik", common::Text::JunkTemporaryFiles},
    {L"*.log", common::Text::JunkTemporaryFiles},
};

}  // namespace cleaners
