/*
 * Decodes the input as a still picture and as an animation, checking the last frame.
 */
#include "fuzz_target.h"
#include "imaging/codecs/gif_decoder.h"

void FuzzOne(imaging::ByteSpan bytes) {
  if (const auto pixels = imaging::DecodeGif(bytes)) RequireSound(*pixels);
  if (const auto animation = imaging::DecodeGifAnimation(bytes)) {
    RequireSound(animation->frames.back().pixels);
  }
}
