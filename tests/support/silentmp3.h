#pragma once

#include <string>

namespace varnholt::test {

/// An MP3 file of silence. 38 empty frames of 1,152 samples at 128 kbit/s are about a second.
inline std::string silentMp3(int seconds = 1) {
    std::string frame("\xFF\xFB\x90\x00", 4);
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 38 * seconds; ++i)
        file += frame;
    return file;
}

}  // namespace varnholt::test
