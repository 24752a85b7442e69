#include "controls/facet_button/facet_themes.h"

namespace controls::facet {
namespace {

using draw::kH;
using draw::kW;
using enum Kind;

// Each shape lists its inks in the order disabled, normal, hover, focused, pressed.
// clang-format off

// Two silver-blue bands between highlight lines.
constexpr Shape kTheme1[] = {
    {kDown, {0, 0, kW, kH}, {{0xF0F0F0, 0xF0F0F0}, {}, {}, {}, {}}},
    {kDown, {0, 3, kW, kH / 2},
     {{}, {0xFDFEFE, 0xE3EBF3}, {0xFDFEFE, 0xE3EBF3}, {0xFDFEFE, 0xE3EBF3}, {}}},
    {kDown, {0, kH / 2, kW, kH - 3},
     {{}, {0xD0DCEB, 0xA6B8CF}, {0xD0DCEB, 0xA6B8CF}, {0xD0DCEB, 0xA6B8CF}, {}}},
    {kDown, {1, 2, 2, kH - 2}, {{}, {}, {0xF5E8A1, 0xDA7926}, {0x71A1D9, 0x558ACA}, {}}},
    {kDown, {kW - 3, 2, kW - 2, kH - 2}, {{}, {}, {0xF5E8A1, 0xDA7926}, {0x71A1D9, 0x558ACA}, {}}},
    {kDown, {2, 1, 3, kH - 1}, {{}, {}, {0xF5E8A1, 0xE6AA45}, {0xA3B9E0, 0x80A1D2}, {}}},
    {kDown, {kW - 4, 1, kW - 3, kH - 1}, {{}, {}, {0xF5E8A1, 0xE6AA45}, {0xA3B9E0, 0x80A1D2}, {}}},
    {kDown, {0, 3, kW, kH / 2 - 1}, {{}, {}, {}, {}, {0xA6B8CF, 0xD0DCEB}}},
    {kDown, {0, kH / 2 - 1, kW, kH - 2}, {{}, {}, {}, {}, {0xE3EBF3, 0xFDFEFE}}},
    {kLine, {1, 1, kW, 1}, {{}, {0xD5DEEC}, {0xF5E8A1}, {0x8BC0EA}, {0xD5DEEC}}},
    {kLine, {1, 2, kW, 2}, {{}, {0xF9FDFF}, {}, {}, {0x7792BA}}},
    {kLine, {1, 3, kW, 3}, {{}, {0xF3F8FF}, {}, {}, {}}},
    {kDown, {1, 1, 2, kH - 2}, {{}, {0xDFE8F5, 0x98ADD1}, {}, {}, {}}},
    {kDown, {kW - 3, 1, kW - 2, kH - 2}, {{}, {0xDFE8F5, 0x98ADD1}, {}, {}, {}}},
    {kDown, {2, 2, 3, kH - 2}, {{}, {0xF9FCFF, 0xCDD7E4}, {}, {}, {}}},
    {kDown, {kW - 4, 2, kW - 3, kH - 2}, {{}, {0xF9FCFF, 0xCDD7E4}, {}, {}, {}}},
    {kLine, {3, 2, kW - 4, 2}, {{}, {}, {0xEFCF86}, {0xA3B9E0}, {}}},
    {kLine, {2, kH - 4, kW - 3, kH - 4}, {{}, {}, {0xF1B860}, {0x5E81BC}, {}}},
    {kLine, {1, 1, 1, kH}, {{}, {}, {}, {}, {0x7792BA}}},
    {kLine, {kW - 3, 1, kW - 3, kH}, {{}, {}, {}, {}, {0x7792BA}}},
    {kLine, {1, kH - 3, kW, kH - 3}, {{}, {0x90A8CD}, {0xDA7926}, {0x3F6DB1}, {0xD9E9FF}}},
    {kOutline, {0, 0, kW - 1, kH - 1},
     {{0xC6C5C9}, {0x2D5082}, {0x2D5082}, {0x2D56B0}, {0x2D5082}}},
    {kOutline, {1, 1, kW - 3, kH - 3}, {{0xFFFFFF}, {}, {}, {}, {}}},
};

// Dark glass that glows along the bottom.
constexpr Shape kTheme2[] = {
    {kDown, {0, 0, kW, kH / 2},
     {{0xB6C1C3, 0x556477}, {0xC4CCCC, 0x556477}, {0xC4CCCC, 0x556477}, {0xC4CCCC, 0x556477},
      {0xB6C1C3, 0x556477}}},
    {kDown, {0, kH / 2, kW, kH}, {{0x000000, 0x323236}, {}, {}, {}, {}}},
    {kDown, {0, kH / 2, kW, kH - kH / 3},
     {{}, {0x000000, 0x0D1D33}, {0x0A2734, 0x104054}, {0x0A2734, 0x104054}, {0x000000, 0x112746}}},
    {kBlock, {0, kH - kH / 3, kW / 4, kH / 3},
     {{}, {0x0D1D33, 0x0D1D33, 0x091423, 0x194F6F}, {0x104054, 0x104054, 0x0A2734, 0x54ACBC},
      {0x104054, 0x104054, 0x0A2734, 0x3480A0}, {0x112746, 0x112746, 0x091423, 0x2C8DC4}}},
    {kBlock, {kW / 4, kH - kH / 3, kW / 4, kH / 3},
     {{}, {0x0D1D33, 0x0D1D33, 0x194F6F, 0x194F6F}, {0x104054, 0x104054, 0x54ACBC, 0x54ACBC},
      {0x104054, 0x104054, 0x3480A0, 0x3480A0}, {0x112746, 0x112746, 0x2C8DC4, 0x2C8DC4}}},
    {kBlock, {kW - kW / 2 - 1, kH - kH / 3, kW / 4, kH / 3},
     {{}, {0x0D1D33, 0x0D1D33, 0x194F6F, 0x194F6F}, {0x104054, 0x104054, 0x54ACBC, 0x54ACBC},
      {0x104054, 0x104054, 0x3480A0, 0x3480A0}, {0x112746, 0x112746, 0x2C8DC4, 0x2C8DC4}}},
    {kBlock, {kW - kW / 4 - 1, kH - kH / 3, kW / 4, kH / 3},
     {{}, {0x0D1D33, 0x0D1D33, 0x194F6F, 0x091423}, {0x104054, 0x104054, 0x54ACBC, 0x0A2734},
      {0x104054, 0x104054, 0x3480A0, 0x0A2734}, {0x112746, 0x112746, 0x2C8DC4, 0x091423}}},
};

// Sky blue inside a white border.
constexpr Shape kTheme3[] = {
    {kDown, {0, 0, kW, kH},
     {{0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF},
      {0xFFFFFF, 0xFFFFFF}}},
    {kDown, {3, 3, kW - 4, kH / 2 - 1},
     {{0xF6F9FB, 0xA8D0E5}, {0xF6F9FB, 0xA8D0E5}, {0xF5F9FC, 0x7AB7DE}, {0xF5F9FC, 0x94C5DE},
      {0xEFF5FB, 0x61A2D6}}},
    {kDown, {3, kH / 2 - 1, kW - 4, kH - 4},
     {{0xA3CBDF, 0xD5ECF7}, {0x92C1D9, 0xD5ECF7}, {0x4E99C8, 0xA2D9FC}, {0x7BB3D1, 0xA2D9FC},
      {0x4E95CD, 0xA2CAEB}}},
    {kOutline, {0, 0, kW - 1, kH - 1},
     {{0xA1BDCF}, {0xA1BDCF}, {0xA1BDCF}, {0xA1BDCF}, {0xA1BDCF}}},
    {kOutline, {1, 1, kW - 2, kH - 2},
     {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
    {kOutline, {2, 2, kW - 3, kH - 3},
     {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
    {kPixel, {3, kH - 5}, {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
    {kPixel, {3, 3}, {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
    {kPixel, {kW - 5, kH - 5}, {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
    {kPixel, {kW - 5, 3}, {{0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}, {0xFFFFFF}}},
};

// Grey that turns amber under the pointer.
constexpr Shape kTheme4[] = {
    {kDown, {1, 1, kW - 2, kH / 2 - kH / 6},
     {{0xF0F0F0, 0xE6E6E6}, {0xCFD3DA, 0xC1C6CF}, {}, {0xCFD3DA, 0xC1C6CF}, {}}},
    {kDown, {1, kH / 2 - kH / 6, kW - 1, kH - 2},
     {{0xE1E1E1, 0xF0F0F0}, {0xB4BBC5, 0xE7F0F1}, {}, {0xB4BBC5, 0xFFF1C7}, {}}},
    {kBlock, {1, 1, kW / 2, kH / 3}, {{}, {}, {0xFFFDE4, 0xFEFDE8, 0xFFE791, 0xFFE9A9}, {}, {}}},
    {kBlock, {kW / 2, 1, kW / 2 - 1, kH / 3},
     {{}, {}, {0xFFFDE4, 0xFFFDE4, 0xFFE9A9, 0xFFE791}, {}, {}}},
    {kBlock, {1, kH / 3, kW / 2, kH - kH / 3},
     {{}, {}, {0xFFD545, 0xFFD55E, 0xFFE694, 0xFFF1C7}, {}, {}}},
    {kBlock, {kW / 2, kH / 3, kW / 2 - 1, kH - kH / 3},
     {{}, {}, {0xFFD55E, 0xFFD545, 0xFFF1C7, 0xFFE694}, {}, {}}},
    {kBlock, {1, 1, kW / 2, kH / 2 - kH / 6},
     {{}, {}, {}, {}, {0xF3AF69, 0xFEC06B, 0xF7A165, 0xFFB566}}},
    {kBlock, {kW / 2, 1, kW / 2 - 1, kH / 2 - kH / 6},
     {{}, {}, {}, {}, {0xFEC06B, 0xF3AF69, 0xFFB566, 0xF7A165}}},
    {kBlock, {1, kH / 2 - kH / 6, kW / 2, kH - (kH / 2 - kH / 6)},
     {{}, {}, {}, {}, {0xFD973E, 0xFFA94E, 0xFEC472, 0xFFD189}}},
    {kBlock, {kW / 2, kH / 2 - kH / 6, kW / 2 - 1, kH - (kH / 2 - kH / 6)},
     {{}, {}, {}, {}, {0xFFA94E, 0xFD973E, 0xFFD189, 0xFEC472}}},
    {kOutline, {0, 0, kW - 1, kH - 1},
     {{0xC6C5C9}, {0xAEB0B4}, {0xD8C995}, {0xD8C995}, {0xC59B60}}},
    {kOutline, {1, 1, kW - 2, kH - 2}, {{}, {0xE8EAED}, {}, {}, {0xE8B772}}},
};

// Four mirrored quarters, brightest in the middle.
constexpr Shape kTheme5[] = {
    {kDown, {0, 0, kW, kH}, {{0xEEEEEE, 0xEEEEEE}, {}, {}, {}, {}}},
    {kBlock, {1, 1, kW / 2, kH / 2 - 1},
     {{}, {0xD5D5D6, 0xEFEFEF, 0xC1C2C3, 0xEAEAEA}, {0xB7E2F9, 0xDCF4F8, 0x99D8FA, 0xE4FDFE},
      {0xA8C6DF, 0xE3F4F8, 0x98BDD9, 0xECFDFE}, {0x8EB3D1, 0xDAEFF8, 0x78A5C8, 0xE0F5FD}}},
    {kBlock, {1, kH / 2 - 1, kW / 2, kH / 2 - 1},
     {{}, {0xB2B1B4, 0xE4E5E4, 0xC3C3C6, 0xECECEC}, {0x80CFFA, 0xDCFDFE, 0xA1DDFE, 0xE0FFFC},
      {0x7EADCF, 0xEAFEFE, 0xA1C3DE, 0xEDFFFF}, {0x558EBA, 0xD9F4FD, 0x81AACD, 0xE1F6FE}}},
    {kBlock, {kW / 2, 1, kW / 2, kH / 2 - 1},
     {{}, {0xEFEFEF, 0xD5D5D6, 0xEAEAEA, 0xC1C2C3}, {0xDCF4F8, 0xB7E2F9, 0xE4FDFE, 0x99D8FA},
      {0xE3F4F8, 0xA8C6DF, 0xECFDFE, 0x98BDD9}, {0xDAEFF8, 0x8EB3D1, 0xE0F5FD, 0x78A5C8}}},
    {kBlock, {kW / 2, kH / 2 - 1, kW / 2, kH / 2 - 1},
     {{}, {0xE4E5E4, 0xB2B1B4, 0xECECEC, 0xC3C3C6}, {0xDCFDFE, 0x80CFFA, 0xE0FFFC, 0xA1DDFE},
      {0xEAFEFE, 0x7EADCF, 0xEDFFFF, 0xA1C3DE}, {0xD9F4FD, 0x558EBA, 0xE1F6FE, 0x81AACD}}},
    {kDown, {0, 0, 2, kH / 2 - 1},
     {{}, {0xFBFBFB, 0xE2E2E2}, {0xFEFEFE, 0xC4E7FA}, {0xFEFEFE, 0xC3D9EA}, {0xF5F8FB, 0xB3CDE2}}},
    {kDown, {0, kH / 2 - 1, 2, kH},
     {{}, {0xDBDCDC, 0xDDF2F8}, {0xAAD9F6, 0xAAE4FC}, {0xA9C9E3, 0xA8CEE3}, {0x8AB5D4, 0x8FBCD5}}},
    {kDown, {kW - 3, 0, kW, kH / 2 - 1},
     {{}, {0xFBFBFB, 0xE2E2E2}, {0xFEFEFE, 0xC4E7FA}, {0xFEFEFE, 0xC3D9EA}, {0xF5F8FB, 0xB3CDE2}}},
    {kDown, {kW - 3, kH / 2 - 1, kW, kH},
     {{}, {0xDBDCDC, 0xDDF2F8}, {0xAAD9F6, 0xAAE4FC}, {0xA9C9E3, 0xA8CEE3}, {0x8AB5D4, 0x8FBCD5}}},
    {kAcross, {0, kH - 3, kW / 2, kH},
     {{}, {0xC8C8CA, 0xFFFFFF}, {0xB5E8FD, 0xE7FFFB}, {0xB4D5E6, 0xF9FCFD}, {0x9EC5DB, 0xF9FCFD}}},
    {kAcross, {kW / 2, kH - 3, kW, kH},
     {{}, {0xFFFFFF, 0xC8C8CA}, {0xE7FFFB, 0xB5E8FD}, {0xF9FCFD, 0xB4D5E6}, {0xF9FCFD, 0x9EC5DB}}},
    {kAcross, {0, 1, kW / 2, 2},
     {{}, {0xC8C8CA, 0xFFFFFF}, {0xB5E8FD, 0xE7FFFB}, {0xB4D5E6, 0xF9FCFD}, {0x9EC5DB, 0xF9FCFD}}},
    {kAcross, {kW / 2, 1, kW, 2},
     {{}, {0xFFFFFF, 0xC8C8CA}, {0xE7FFFB, 0xB5E8FD}, {0xF9FCFD, 0xB4D5E6}, {0xF9FCFD, 0x9EC5DB}}},
    {kOutline, {0, 0, kW - 1, kH - 1},
     {{0xB2B2B2}, {0x636363}, {0x2057AA}, {0x2057AA}, {0x2057AA}}},
    {kOutline, {1, 1, kW - 2, kH - 2}, {{0xFFFFFF}, {}, {}, {}, {}}},
};

// Two grey bands that turn light blue.
constexpr Shape kTheme6[] = {
    {kDown, {0, 0, kW, kH}, {{0xEEEEEE, 0xEEEEEE}, {}, {}, {}, {}}},
    {kDown, {0, 0, kW, kH / 2 - 1},
     {{}, {0xFAFAFA, 0xE0E1E1}, {0xFCFFFF, 0xCFF7FF}, {0xFEFFFF, 0xCFE7F5}, {}}},
    {kDown, {0, kH / 2 - 1, kW, kH}, {{}, {0xB8BFC8, 0xE7EAEC}, {}, {}, {}}},
    {kDown, {0, kH / 2 - 1, kW - 1, kH}, {{}, {}, {0x8AD7FF, 0xDCFFFF}, {0x90C5F1, 0xCEF4F6}, {}}},
    {kBlock, {1, 1, kW / 4, kH / 2 - 1},
     {{}, {}, {}, {}, {0xDEF5FF, 0xF3FFFF, 0x8ACCED, 0x9BE2FF}}},
    {kBlock, {kW / 4, 1, kW / 2, kH / 2 - 1},
     {{}, {}, {}, {}, {0xF3FFFF, 0xF3FFFF, 0x9BE2FF, 0x9BE2FF}}},
    {kBlock, {kW - kW / 4 - 1, 1, kW / 4, kH / 2 - 1},
     {{}, {}, {}, {}, {0xF3FFFF, 0xDEF5FF, 0x9BE2FF, 0x8ACCED}}},
    {kBlock, {1, kH / 2 - 1, kW / 4, kH / 2 - 2},
     {{}, {}, {}, {}, {0x4FA1D2, 0x5DB5E2, 0xA0D6F5, 0xB1E9FF}}},
    {kBlock, {kW / 4, kH / 2 - 1, kW / 2, kH / 2 - 2},
     {{}, {}, {}, {}, {0x5DB5E2, 0x5DB5E2, 0xB1E9FF, 0xB1E9FF}}},
    {kBlock, {kW - kW / 4 - 1, kH / 2 - 1, kW / 4, kH / 2 - 2},
     {{}, {}, {}, {}, {0x5DB5E2, 0x4FA1D2, 0xB1E9FF, 0xA0D6F5}}},
    {kDown, {0, 0, 2, kH / 2 - 1},
     {{}, {0xF7F9FA, 0xECEEF0}, {0xFFFFFF, 0xEFFFFF}, {0xEFF7FC, 0xE2F0F8}, {0xC7DFF2, 0x7FBEE2}}},
    {kDown, {0, kH / 2 - 1, 2, kH},
     {{}, {0xDCE2E8, 0xEDF0F2}, {0xD8FBFF, 0xEBFFFF}, {0xCEE6F6, 0xDDF2F8}, {0x4394C8, 0x8AC1E3}}},
    {kDown, {kW - 3, 0, kW, kH / 2 - 1},
     {{}, {0xF7F9FA, 0xECEEF0}, {0xFFFFFF, 0xEFFFFF}, {0xF7F9FA, 0xECEEF0}, {0xC7DFF2, 0x7FBEE2}}},
    {kDown, {kW - 3, kH / 2 - 1, kW, kH},
     {{}, {0xDCE2E8, 0xEDF0F2}, {0xD8FBFF, 0xEBFFFF}, {0xDCE2E8, 0xEDF0F2}, {0x4394C8, 0x8AC1E3}}},
    {kLine, {0, 1, kW, 1}, {{}, {}, {}, {}, {0x91C0DF}}},
    {kLine, {0, kH - 3, kW, kH - 3}, {{}, {}, {0xBFFFFF}, {0xB9FDF7}, {0x91C0DF}}},
    {kOutline, {0, 0, kW - 1, kH - 1},
     {{0xB2B2B2}, {0x4B565D}, {0x1F57A8}, {0x1F57A8}, {0x1F57A8}}},
    {kOutline, {1, 1, kW - 2, kH - 2}, {{0xFAFAFA}, {}, {}, {}, {}}},
};

// Off-white with a coloured inner ring.
constexpr Shape kTheme7[] = {
    {kDown, {0, 0, kW, kH},
     {{0xF5F4EA, 0xF5F4EA}, {0xFCFCFB, 0xF0F0EA}, {}, {}, {0xE5E4DD, 0xE2E2DA}}},
    {kOutline, {0, 0, kW - 1, kH - 1}, {{0xC9C7BA}, {0x003C74}, {}, {}, {0x003C74}}},
    {kLine, {2, 1, kW - 3, 1}, {{}, {}, {0xFFF0CF}, {0xCEE7FF}, {0xD1CCC1}}},
    {kLine, {1, 2, 1, kH - 3}, {{}, {}, {0xFAC358}, {0x9CBBEA}, {0xD7D4CB}}},
    {kLine, {2, kH - 3, kW - 3, kH - 3}, {{}, {}, {0xE59700}, {0x6982EE}, {0xF2F1EE}}},
    {kLine, {kW - 3, 2, kW - 3, kH - 3}, {{}, {}, {0xFCCA69}, {0x9CBBEB}, {0xE4E3DB}}},
    {kLine, {2, 2, kW - 3, 2}, {{}, {}, {0xFDD889}, {0xBCD4F6}, {0xDCD8CF}}},
    {kLine, {2, 2, 2, kH - 3}, {{}, {}, {0xFBC860}, {0x9DBCEB}, {0xDDDBD3}}},
    {kLine, {2, kH - 4, kW - 3, kH - 4}, {{}, {}, {0xF8B330}, {0x89ADE4}, {0xEAE9E3}}},
    {kLine, {kW - 4, 2, kW - 4, kH - 3}, {{}, {}, {0xFAC761}, {0x9DBBEB}, {0xE3E2DB}}},
};

// Olive with a coloured inner ring.
constexpr Shape kTheme8[] = {
    {kDown, {0, 0, kW, kH},
     {{0xF5F4EA, 0xF5F4EA}, {0xFEFFF2, 0xF3EEDB}, {}, {}, {0xEEE6D2, 0xECE4CE}}},
    {kOutline, {0, 0, kW - 1, kH - 1}, {{0xC9C7BA}, {0x376206}, {}, {}, {0x376206}}},
    {kLine, {2, 1, kW - 3, 1}, {{}, {}, {0xFCC595}, {0xC2D18F}, {0xDFCDB4}}},
    {kLine, {1, 2, 1, kH - 3}, {{}, {}, {0xE8AA76}, {0xA0C767}, {0xE3D4BF}}},
    {kLine, {2, kH - 3, kW - 3, kH - 3}, {{}, {}, {0xCF7225}, {0xA8A766}, {0xF8F4E4}}},
    {kLine, {kW - 3, 2, kW - 3, kH - 3}, {{}, {}, {0xE7A66F}, {0xA1C668}, {0xEEE5CF}}},
    {kLine, {2, 2, kW - 3, 2}, {{}, {}, {0xEDBE96}, {0xB1CB80}, {0xE7D9C3}}},
    {kLine, {2, 2, 2, kH - 3}, {{}, {}, {0xE7A66F}, {0x9BC45F}, {0xE8DCC6}}},
    {kLine, {2, kH - 4, kW - 3, kH - 4}, {{}, {}, {0xE3914F}, {0x90C154}, {0xF2ECD8}}},
    {kLine, {kW - 4, 2, kW - 4, kH - 3}, {{}, {}, {0xE7AB77}, {0x98C35D}, {0xEDE4CF}}},
};

// Silver with a coloured inner ring.
constexpr Shape kTheme9[] = {
    {kDown, {0, 0, kW, kH},
     {{0xF5F4EA, 0xF5F4EA}, {0xFFFFFF, 0xC6C5D7}, {}, {}, {0xACABBD, 0xFFFFFF}}},
    {kOutline, {0, 0, kW - 1, kH - 1}, {{0xC9C7BA}, {0x003C74}, {}, {}, {0x003C74}}},
    {kLine, {2, 1, kW - 3, 1}, {{}, {}, {0xFFF0CF}, {0xCEE7FF}, {0xFFFFFF}}},
    {kLine, {1, 2, 1, kH - 3}, {{}, {}, {0xFAC358}, {0xA0BEEC}, {0xFFFFFF}}},
    {kLine, {2, kH - 3, kW - 3, kH - 3}, {{}, {}, {0xE59700}, {0x6982EE}, {0xFFFFFF}}},
    {kLine, {kW - 3, 2, kW - 3, kH - 3}, {{}, {}, {0xFCCA69}, {0x9CBBEB}, {0xFFFFFF}}},
    {kLine, {2, 2, kW - 3, 2}, {{}, {}, {0xFDD889}, {0xBCD4F6}, {}}},
    {kLine, {2, 2, 2, kH - 3}, {{}, {}, {0xFBC860}, {0xFFFFFF}, {}}},
    {kLine, {2, kH - 4, kW - 3, kH - 4}, {{}, {}, {0xF8B330}, {0x89ADE4}, {}}},
    {kLine, {kW - 4, 2, kW - 4, kH - 3}, {{}, {}, {0xFAC761}, {0xFFFFFF}, {}}},
};
// clang-format on

constexpr std::span<const Shape> kThemes[] = {kTheme1, kTheme2, kTheme3, kTheme4, kTheme5,
                                              kTheme6, kTheme7, kTheme8, kTheme9};

}  // namespace

std::span<const Shape> ThemeShapes(int theme) {
  if (theme < 1 || theme > std::ssize(kThemes)) return {};
  return kThemes[theme - 1];
}

}  // namespace controls::facet
