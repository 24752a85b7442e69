// The pictures of a list view or a tree view.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <initializer_list>

#include "ui/paint.h"
#include "win/handle.h"

namespace ui {

class ImageList {
 public:
  // Square pictures of this many pixels.
  explicit ImageList(int size, std::initializer_list<Asset> pictures = {});

  // These give the new picture's index.
  int Add(Asset picture);
  int Add(HICON icon);
  void Clear() { ImageList_RemoveAll(get()); }

  HIMAGELIST get() const { return list_.get(); }

 private:
  int size_;
  win::Unique<HIMAGELIST, ImageList_Destroy> list_;
};

// An embedded PNG as a square icon.
win::UniqueIcon MakeIcon(Asset picture, int size);

}  // namespace ui
