/*
 * Hands real system objects to the picture class: bitmaps, icons, metafiles, module resources and
 * clipboard data. Most tests build the object with Windows calls, load it and compare pixels,
 * often reusing one picture to show that a refused load leaves it unchanged. The last test follows
 * the windows that keep GDI+ running and pumps messages until they are gone. The helpers at the
 * top create windows and fill the clipboard, whose data then belongs to the system.
 */
#include <windows.h>

#include <olectl.h>
#include <shlobj.h>

#include <cstring>

#include "imaging/file_lists.h"
#include "imaging/gdiplus_keeper.h"
#include "imaging/system_pictures.h"
#include "pictures.h"

namespace imaging {
namespace {

using enum eImageFormatUC;
using UniqueWindow = win::Unique<HWND, DestroyWindow>;

// Without WS_CHILD in `style`, `parent` becomes the owner, and the new window is still a top-level
// one.
UniqueWindow MakeWindow(HWND parent = nullptr, DWORD style = WS_OVERLAPPED) {
  return UniqueWindow(
      CreateWindowW(L"Static", L"", style, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr));
}

void PutOnClipboard(HWND owner, UINT format, HANDLE data) {
  while (!OpenClipboard(owner)) Sleep(1);
  // Emptying makes `owner` the clipboard's owner, which SetClipboardData needs. It must therefore
  // be a real window and not null.
  EmptyClipboard();
  // On success the system owns `data`, so the caller must not free it.
  SetClipboardData(format, data);
  CloseClipboard();
}

HGLOBAL GlobalCopy(ByteSpan bytes) {
  // The clipboard requires movable memory, which has to be locked to get at its bytes.
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

TEST(Handles, TopDownSectionLoadsUprightAlsoThroughAPictureObject) {
  // The negative height puts the top row first in memory, so the values can be copied in reading
  // order.
  const BITMAPINFO info = DibInfo(1, -2);
  void* bits = nullptr;
  const win::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0));
  const Values values{kHalfRed, kBlue};
  std::memcpy(bits, values.data(), 8);
  AlphaDib picture;
  ASSERT_TRUE(picture.LoadPicture_ByHandle(bitmap.get()));
  EXPECT_EQ(ValuesOf(picture), values);

  PICTDESC description{sizeof description, PICTYPE_BITMAP, {.bmp = {bitmap.get()}}};
  win::ComPtr<IPicture> object;
  // FALSE leaves the bitmap with its own wrapper; otherwise both would delete it.
  OleCreatePictureIndirect(&description, IID_IPicture, FALSE, object.put_void());
  ASSERT_TRUE(picture.LoadPicture_StdPicture(object.get()));
  EXPECT_EQ(ValuesOf(picture), values);
  EXPECT_FALSE(picture.LoadPicture_ByHandle(GetStockObject(BLACK_PEN)));
}

TEST(Handles, IconsUseTheirAlphaOrTheirMask) {
  AlphaDib picture;
  for (const auto& [name, format] :
       {std::pair{"alpha.ico", img_IconARGB}, {"masked.ico", img_Icon}}) {
    const win::UniqueIcon icon(static_cast<HICON>(
        LoadImageW(nullptr, SamplePath(name).c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE)));
    ASSERT_TRUE(picture.LoadPicture_ByHandle(icon.get()));
    EXPECT_TRUE(MatchesReference(picture, name));
    EXPECT_EQ(picture.ImageType(), format);
  }

  // Each one-bit row is padded to two bytes. The AND row 0x20 reads 0, 0, 1 and the XOR row 0x40
  // reads 0, 1, 0, so the three pixels are black, white and clear.
  const BYTE and_then_xor[] = {0x20, 0, 0x40, 0};
  // A cursor without a colour bitmap keeps both masks in one bitmap of double height, so these two
  // rows describe a picture one row high.
  const win::UniqueBitmap mask(CreateBitmap(3, 2, 1, 1, and_then_xor));
  ICONINFO info{.fIcon = FALSE, .hbmMask = mask.get()};
  ASSERT_TRUE(picture.LoadPicture_ByHandle(win::UniqueIcon(CreateIconIndirect(&info)).get()));
  EXPECT_EQ(ValuesOf(picture), (Values{kBlack, kWhite, 0}));
  EXPECT_EQ(picture.ImageType(), img_Cursor);
}

TEST(Handles, MetafileIsClearWhereItDoesNotPaint) {
  // The frame is measured in hundredths of a millimetre, and 2540 of them make an inch. The corner
  // is in the recorder's own units.
  const RECT one_inch{0, 0, 2540, 2540}, corner{0, 0, 40, 40};
  const HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, &one_inch, nullptr);
  FillRect(recorder, &corner, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
  // The first call, without a buffer, only returns the size.
  Bytes file(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, file.size(), file.data());

  const HDC old_recorder = CreateMetaFileW(nullptr);
  PatBlt(old_recorder, 0, 0, 40, 40, PATCOPY);

  // The old metafile comes first, then the enhanced one by handle and as a file. The type check in
  // the loop relies on this order.
  AlphaDib pictures[] = {{}, {}, Loaded(file)};
  ASSERT_TRUE(pictures[0].LoadPicture_ByHandle(CloseMetaFile(old_recorder)));
  ASSERT_TRUE(pictures[1].LoadPicture_ByHandle(metafile));
  for (const AlphaDib& picture : pictures) {
    ASSERT_EQ(picture.ImageType(), &picture == pictures ? img_WMF : img_EMF);
    EXPECT_EQ(picture.View().Row(10)[10], kWhite);
    // Row 80 lies below the painted square. White here would mean that the background was taken
    // for part of the picture.
    EXPECT_EQ(picture.View().Row(80)[10], 0u);
  }
}

TEST(Resources, IconLoadsFromAnotherModule) {
  AlphaDib picture;
  ASSERT_TRUE(picture.LoadPicture_Resource(GetModuleHandleW(L"user32"), IDI_WARNING,
                                           PictureResource::kIcon));
  EXPECT_EQ(picture.Width(), 32);
}

TEST(Resources, ARangeOfOneLoadsLikeAStream) {
  const std::wstring library = L"C:\\resources.dll";
  // Resources can only be written into an existing module, so a copy of a system library serves as
  // the container.
  ASSERT_TRUE(CopyFileW(L"C:\\windows\\system32\\msimg32.dll", library.c_str(), FALSE));
  Bytes data = Picture(2, {kRed, kBlue}, false).SaveToStream().value();
  // Taken before the five leading bytes go in, so it is the length of the picture alone.
  const auto size = std::ssize(data);
  data.insert(data.begin(), 5, 0);
  const HANDLE update = BeginUpdateResourceW(library.c_str(), TRUE);
  UpdateResourceW(update, L"PICTURE", L"LOGO", 0, data.data(), data.size());
  ASSERT_TRUE(EndUpdateResourceW(update, FALSE));

  const win::UniqueModule module(
      LoadLibraryExW(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  AlphaDib picture;
  ASSERT_TRUE(picture.LoadPicture_Resource(module.get(), L"LOGO", L"PICTURE", {}, 5, size));
  // Starting one byte later with the same length runs one byte past the resource. The next range
  // stays inside it but stops before the picture ends.
  EXPECT_FALSE(picture.LoadPicture_Resource(module.get(), L"LOGO", L"PICTURE", {}, 6, size));
  EXPECT_FALSE(picture.LoadPicture_Resource(module.get(), L"LOGO", L"PICTURE", {}, 5, 56));
  EXPECT_EQ(ValuesOf(picture), (Values{kRed, kBlue})) << "a refused range leaves the picture";
}

TEST(Clipboard, GivesPicturesAndWideFileNames) {
  const win::ComScope com;
  const UniqueWindow owner = MakeWindow();
  const Bytes file = Picture(1, {kRed, kBlue}, false).SaveToStream().value();
  // CF_DIB is a bitmap file without its file header.
  PutOnClipboard(owner.get(), CF_DIB, GlobalCopy(ByteSpan(file).subspan(sizeof(BITMAPFILEHEADER))));
  AlphaDib picture;
  EXPECT_TRUE(picture.LoadPicture_ClipBoard());
  EXPECT_TRUE(GetPastedFileNames().empty());

  // The names start right behind the header, as pFiles says. A null ends each name, and an empty
  // name ends the list.
  const struct {
    DROPFILES header{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
    wchar_t names[20] = L"C:\\画像.png\0C:\\b\0";
  } drop;
  PutOnClipboard(owner.get(), CF_HDROP,
                 GlobalCopy({reinterpret_cast<const std::uint8_t*>(&drop), sizeof drop}));
  EXPECT_FALSE(picture.LoadPicture_ClipBoard());
  EXPECT_EQ(ValuesOf(picture), (Values{kRed, kBlue}));

  const std::vector<std::wstring> names{L"C:\\画像.png", L"C:\\b"};
  EXPECT_EQ(GetPastedFileNames(), names);
  win::ComPtr<IDataObject> data;
  // The clipboard offers its content as a data object, the same form in which a drop arrives.
  OleGetClipboard(data.put());
  EXPECT_EQ(GetDroppedFileNames(data.get()), names);
}

TEST(GdiPlusKeeper, IsOneATopLevelWindowAndOutlivesIt) {
  UniqueWindow first = MakeWindow(), second = MakeWindow();
  const UniqueWindow child = MakeWindow(first.get(), WS_CHILD), owned = MakeWindow(first.get());
  // The child leads to its top-level window `first`, so the two calls set up keepers for two
  // different windows.
  for (const HWND container : {child.get(), second.get()}) {
    const GdiToken token = ManageGDIToken(container);
    EXPECT_TRUE(token != 0 && token != kKeptElsewhere);
  }
  // `first` already has its keeper through the child, and a window it owns counts as part of it.
  EXPECT_EQ(ManageGDIToken(first.get()), kKeptElsewhere);
  EXPECT_EQ(ManageGDIToken(owned.get()), kKeptElsewhere);

  // Destroying `first` takes its child and its owned window along. The keepers stay until messages
  // are dispatched, so the order of the next steps matters.
  first.reset();
  second.reset();
  EXPECT_TRUE(GdiPlusKeepersAlive());
  for (MSG message; GdiPlusKeepersAlive() && GetMessageW(&message, nullptr, 0, 0);) {
    DispatchMessageW(&message);
  }
  EXPECT_TRUE(Loaded(Sample("translucent.tif"))) << "GDI+ starts again";
}

}  // namespace
}  // namespace imaging
