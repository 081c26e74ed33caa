// The one translation unit that holds the stb image decoder and encoder.
// The game's pictures are PNG files only: the other decoders are left out, so
// a damaged or disguised file never reaches them. No side may exceed 4096
// pixels, checked from the header before any pixel memory is taken.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
