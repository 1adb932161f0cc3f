/*
 * Finds the GLX function that copies part of a back buffer to the window, and binds it to the
 * display and drawable that are current at that moment. Each missing piece on the way ends the
 * search with an empty result, so a PartialCopy that exists has a function to call.
 */
#include "platform/partialcopy.h"

#include <GL/glx.h>

#include <sstream>
#include <string>

namespace varnholt {

namespace {

using CopySubBuffer = void (*)(::Display* display, GLXDrawable drawable, int x, int y, int width,
                               int height);

// Compares whole words, because one extension's name may be the start of another's. A null list
// counts as empty.
bool lists(const char* extensions, std::string_view name) {
    std::istringstream words(extensions ? extensions : "");
    for (std::string word; words >> word;)
        if (word == name)
            return true;
    return false;
}

}  // namespace

std::optional<PartialCopy> PartialCopy::ofCurrentContext() {
    // SDL may have made the context through EGL instead, which has no such copy: then there is no
    // current GLX context.
    const GLXContext context = glXGetCurrentContext();
    if (!context)
        return std::nullopt;
    ::Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    int screen = 0;
    // The order matters: the query needs the display, and fills in the screen that the extension
    // string is then asked for.
    if (!display || !drawable ||
        glXQueryContext(display, context, GLX_SCREEN, &screen) != Success ||
        !lists(glXQueryExtensionsString(display, screen), "GLX_MESA_copy_sub_buffer"))
        return std::nullopt;
    // An address alone proves nothing, as GLX may return one for a function that the driver lacks;
    // the extension list above decides.
    const Copy copy =
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
    if (!copy)
        return std::nullopt;
    return PartialCopy(copy, display, drawable);
}

void PartialCopy::show(int x, int y, int width, int height) const {
    // The call must go through the function's real signature, since calling it as the stored `void
    // (*)()` would be undefined.
    reinterpret_cast<CopySubBuffer>(copy)(static_cast<::Display*>(display), drawable, x, y, width,
                                          height);
}

}  // namespace varnholt
