/*
 * Feeds the input to the metafile check, whose verdict is ignored.
 */
#include "fuzz_target.h"
#include "imaging/codecs/metafile_check.h"

void FuzzOne(imaging::ByteSpan bytes) { imaging::IsWholeMetafile(bytes); }
