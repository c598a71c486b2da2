// The whole GL attribute state, saved while the intro runs.
#pragma once

// glPushAttrib(GL_ALL_ATTRIB_BITS) when made, its glPopAttrib when destroyed:
// held in a std::optional, the one pop happens on whichever comes first of
// its reset and the destruction of its holder.
class SavedAttributes {
public:
    SavedAttributes();
    ~SavedAttributes();
    SavedAttributes(const SavedAttributes&) = delete;
    SavedAttributes& operator=(const SavedAttributes&) = delete;
};
