#include "ocx/server/properties.h"

namespace ocx {

win::Variant PropertyReader::Value(const wchar_t* key) const {
  win::Variant value;
  // What a failed read leaves behind is not ours to free.
  if (FAILED(bag_.Read(key, &value, nullptr))) VariantInit(&value);
  return value;
}

void PropertyReader::Font(const wchar_t* key, win::ComPtr<IFontDisp>& font,
                          IFontDisp* fallback) const {
  const auto stored = win::ObjectOf<IFontDisp>(Value(key));
  if (stored || fallback) font = stored ? stored : win::ComPtr(fallback);
}

bool PropertyReader::Convert(const VARIANT& stored, bool& value) {
  const auto converted = win::Converted(stored, VT_BOOL);
  if (converted) value = converted->boolVal != VARIANT_FALSE;
  return converted.has_value();
}

bool PropertyReader::Convert(const VARIANT& stored, short& value) {
  const auto converted = win::Converted(stored, VT_I2);
  if (converted) value = converted->iVal;
  return converted.has_value();
}

bool PropertyReader::Convert(const VARIANT& stored, LONG& value) {
  const auto converted = win::Converted(stored, VT_I4);
  if (converted) value = converted->lVal;
  return converted.has_value();
}

// A system colour is a negative number to some containers and a large one to others.
bool PropertyReader::Convert(const VARIANT& stored, COLORREF& value) {
  const auto converted = win::Converted(stored, VT_I8);
  if (converted) value = static_cast<COLORREF>(converted->llVal);
  return converted.has_value();
}

bool PropertyReader::Convert(const VARIANT& stored, float& value) {
  const auto converted = win::Converted(stored, VT_R4);
  if (converted) value = converted->fltVal;
  return converted.has_value();
}

bool PropertyReader::Convert(const VARIANT& stored, std::wstring& value) {
  const auto converted = win::Converted(stored, VT_BSTR);
  if (converted) value = converted->Text();
  return converted.has_value();
}

void PropertyWriter::Value(const wchar_t* key, VARIANT value) {
  const HRESULT written = bag_.Write(key, &value);
  if (FAILED(written) && SUCCEEDED(result_)) result_ = written;
}

void PropertyWriter::Font(const wchar_t* key, const win::ComPtr<IFontDisp>& font,
                          IFontDisp* fallback) {
  const auto ours = font.As<IFont>();
  const auto theirs = win::ComPtr(fallback).As<IFont>();
  if (ours && !(theirs && ours->IsEqual(theirs.get()) == S_OK)) Object(key, font);
}

void PropertyWriter::Write(const wchar_t* key, bool value) { Value(key, win::Variant(value)); }

void PropertyWriter::Write(const wchar_t* key, short value) {
  Value(key, win::ShortArgument(value));
}

void PropertyWriter::Write(const wchar_t* key, LONG value) {
  Value(key, win::Variant(static_cast<int>(value)));
}

void PropertyWriter::Write(const wchar_t* key, COLORREF value) {
  Write(key, static_cast<LONG>(value));
}

void PropertyWriter::Write(const wchar_t* key, float value) {
  VARIANT single{};
  single.vt = VT_R4;
  single.fltVal = value;
  Value(key, single);
}

void PropertyWriter::Write(const wchar_t* key, const std::wstring& value) {
  Value(key, win::Variant(value));
}

}  // namespace ocx
