// The file of the OpenGL driver that Windows loads for a device context:
// the installable client driver that the display driver of the context's
// adapter names.
#pragma once

#include <windows.h>

#include <string>

// The name the adapter of `dc` gives its OpenGL driver (D3DKMTOpenAdapterFromHdc,
// then D3DKMTQueryAdapterInfo with KMTQAITYPE_UMOPENGLINFO), as the system
// answers it, a full path or not; empty where the system has none of these
// calls or either fails. The adapter opened is closed again.
std::wstring OpenGlDriverFile(HDC dc);
