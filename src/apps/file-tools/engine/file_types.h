// The kinds of file among which the duplicate finder looks.
#pragma once

#include <string_view>

#include "common/text_ids.h"

namespace file_tools {

struct FileType {
  common::Text name;
  std::wstring_view extensions;
};

inline constexpr FileType kFileTypes[] = {
    {common::Text::ImageFiles, L".png;.jpg;.gif;.bmp;.tif"},
    {common::Text::AudioFiles, L".mp3;.wav;.ogg;.rm;.wma"},
    {common::Text::VideoFiles, L".3gp;.avi;.wmv;.asf;.mp4;.mpg;.swf;.flv;.divx;.ram"},
    {common::Text::Archives,
     L".ace;.zip;.rar;.jar;.cab;.iso;.bin;.nrg;.mdf;.cue;.ccd;.img;.ncd;.vcd"},
    {common::Text::Applications, L".exe"},
    {common::Text::Documents, L".txt;.rtf;.pdf;.doc;.docx;.xla;.xlsx;.xlsb;.xlk;.xlc;.xlb;.xls"},
};

}  // namespace file_tools
