// The AddressSanitizer options that every sanitized program of this project
// starts with: the game, the test programs and the fuzz targets link this
// file of their own (a static library's copy would never be pulled in, as
// nothing calls the function by name).
//
// OGRE 1.12's image codec (Codec_STBI) hands over pixels from malloc, and
// Ogre::Image frees them with delete[]: a mismatch inside the dependency,
// and this AddressSanitizer cannot suppress one pair of calls by place.  So
// only the check that allocation and release match is off; every other check
// stays on.  ASAN_OPTIONS in the environment still comes on top.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TQ_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TQ_ADDRESS_SANITIZER 1
#endif

#ifdef TQ_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options()
{
    return "alloc_dealloc_mismatch=0";
}
#endif
