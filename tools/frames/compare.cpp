// Compares two pictures of the same size pixel by pixel; with a third name it writes their
// differences there, brightened.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Exits with 0 if no channel differs by more than one step, 1 if one does or the sizes differ, and
// 2 if the arguments or a picture can't be used.
int main(int count, char** names) {
    if (count < 3) {
        std::fprintf(stderr, "usage: compare BEFORE.png AFTER.png [DIFFERENCE.png]\n");
        return 2;
    }
    int width[2], height[2], channels = 0;
    unsigned char* pixels[2];
    // Asking for 4 channels gives both pictures the same layout, whatever their files hold, so one
    // index fits both.
    for (int i = 0; i < 2; ++i)
        if (!(pixels[i] = stbi_load(names[i + 1], &width[i], &height[i], &channels, 4))) {
            std::fprintf(stderr, "cannot read %s\n", names[i + 1]);
            return 2;
        }
    if (width[0] != width[1] || height[0] != height[1]) {
        std::printf("sizes differ\n");
        return 1;
    }
    const long size = static_cast<long>(width[0]) * height[0];
    long off = 0, farOff = 0;
    int most = 0;
    std::vector<unsigned char> shown(size * 4, 255);
    for (long i = 0; i < size * 4; ++i) {
        const int step = std::abs(pixels[0][i] - pixels[1][i]);
        most = std::max(most, step);
        // Alpha stays 255 so that the differences remain visible. A step of 1 becomes 32, and 8 or
        // more is capped at 255.
        if (i % 4 != 3)
            shown[i] = static_cast<unsigned char>(std::min(255, step * 32));
        if (step > 0 && i % 4 == 0)
            ++off;
        // The count goes up inside the condition, so all such channels are counted but just the
        // first five printed, as column and row.
        if (step > 1 && ++farOff <= 5)
            std::printf("at %ld, %ld: %d and %d\n", i / 4 % width[0], i / 4 / width[0],
                        pixels[0][i], pixels[1][i]);
    }
    std::printf("most %d, channels more than one step apart %ld\n", most, farOff);
    if (count > 3)
        stbi_write_png(names[3], width[0], height[0], 4, shown.data(), width[0] * 4);
    return farOff > 0 ? 1 : 0;
}
