// Checks a screenshot against expectations of the form
//   X0 Y0 X1 Y1 R G B TOLERANCE FRACTION
// meaning: within the pixel rectangle, at least FRACTION of the pixels lie within TOLERANCE
// (per channel, 0-255) of the colour R G B. Exit 0 when all hold.
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cmath>

int main(int argc, char** argv) {
    if (argc < 11 || (argc - 2) % 9 != 0) {
        std::fprintf(stderr, "usage: check_screenshot FILE (X0 Y0 X1 Y1 R G B TOLERANCE FRACTION)...\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(argv[1], &w, &h, &n, 3);
    if (!pixels) {
        std::fprintf(stderr, "check_screenshot: cannot read %s\n", argv[1]);
        return 2;
    }
    int failures = 0;
    for (int a = 2; a + 9 <= argc; a += 9) {
        double v[9];
        for (int i = 0; i < 9; ++i) v[i] = std::atof(argv[a + i]);
        const int x0 = static_cast<int>(v[0]), y0 = static_cast<int>(v[1]);
        const int x1 = static_cast<int>(v[2]), y1 = static_cast<int>(v[3]);
        long inside = 0, matching = 0;
        for (int y = y0; y < y1 && y < h; ++y) {
            for (int x = x0; x < x1 && x < w; ++x) {
                const unsigned char* p = pixels + 3 * (y * w + x);
                ++inside;
                if (std::abs(p[0] - v[4]) <= v[7] && std::abs(p[1] - v[5]) <= v[7] && std::abs(p[2] - v[6]) <= v[7]) ++matching;
            }
        }
        const double fraction = inside ? static_cast<double>(matching) / inside : 0.0;
        const bool ok = inside > 0 && fraction >= v[8];
        std::printf("%s region %d,%d-%d,%d colour %g,%g,%g: %.3f of pixels match (need %.3f)\n", ok ? "ok  " : "FAIL", x0, y0,
                    x1, y1, v[4], v[5], v[6], fraction, v[8]);
        if (!ok) ++failures;
    }
    stbi_image_free(pixels);
    return failures ? 1 : 0;
}
