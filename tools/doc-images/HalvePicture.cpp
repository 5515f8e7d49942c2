// Halves a PNG picture in both directions, each pixel of the result the mean of the four it stands
// for (the README's screenshots are shown at half the window's size).
//
//   vhf-halve-picture IN.png OUT.png

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vhf-halve-picture IN.png OUT.png\n");
        return 2;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* in = stbi_load(argv[1], &w, &h, &channels, 4);
    if (!in) {
        std::fprintf(stderr, "vhf-halve-picture: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int const hw = w / 2, hh = h / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(hw) * static_cast<std::size_t>(hh) * 4);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) { return static_cast<int>(in[(static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)) * 4 + static_cast<std::size_t>(c)]); };
                int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(hw) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] = static_cast<unsigned char>((sum + 2) / 4);
            }
    stbi_image_free(in);
    if (hw <= 0 || hh <= 0 || !stbi_write_png(argv[2], hw, hh, 4, out.data(), hw * 4)) {
        std::fprintf(stderr, "vhf-halve-picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
