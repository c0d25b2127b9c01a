// Turns a screenshot into the package's icon: the centred square, box-filtered down to SIZE.
//   make_icon SCREENSHOT.png ICON.png SIZE
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon SCREENSHOT.png ICON.png SIZE\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* in = stbi_load(argv[1], &w, &h, &n, 3);
    const int size = std::atoi(argv[3]);
    if (!in || size <= 0) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    // The figure and a little of the farm around it, below the banners at the top of the screen.
    const int side = h * 64 / 100, x0 = (w - side) / 2, y0 = h - side - h * 8 / 100;
    std::vector<unsigned char> out(static_cast<std::size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int sx0 = x0 + x * side / size, sx1 = x0 + (x + 1) * side / size;
            const int sy0 = y0 + y * side / size, sy1 = y0 + (y + 1) * side / size;
            long sum[3] = {0, 0, 0}, count = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx, ++count)
                    for (int c = 0; c < 3; ++c) sum[c] += in[(sy * w + sx) * 3 + c];
            for (int c = 0; c < 3; ++c) out[(y * size + x) * 3 + c] = static_cast<unsigned char>(sum[c] / (count ? count : 1));
        }
    stbi_image_free(in);
    if (!stbi_write_png(argv[2], size, size, 3, out.data(), size * 3)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
