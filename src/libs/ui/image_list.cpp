/*
 * Fills a Windows image list with square 32-bit pictures, decoded from icon data in memory.
 */
#include "ui/image_list.h"

namespace ui {

ImageList::ImageList(int size, std::initializer_list<Asset> pictures)
    : size_(size), list_(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 4, 4)) {
  for (const Asset picture : pictures) Add(picture);
}

int ImageList::Add(Asset picture) { return Add(MakeIcon(picture, size_).get()); }

// The index -1 appends, and the new index is returned, or -1 on failure. The list copies the
// picture, so Add(Asset) can let its temporary icon go.
int ImageList::Add(HICON icon) { return ImageList_ReplaceIcon(get(), -1, icon); }

win::UniqueIcon MakeIcon(Asset picture, int size) {
  constexpr DWORD kResourceVersion = 0x30000;
  return win::UniqueIcon(CreateIconFromResourceEx(const_cast<BYTE*>(picture.data()),
                                                  static_cast<DWORD>(picture.size()), TRUE,
                                                  kResourceVersion, size, size, 0));
}

}  // namespace ui
