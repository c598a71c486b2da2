set(KFRAME_UI_SOURCES  # the user-interface sources: application, forms, controls, registry, files
    application.cpp
    component.cpp
    control.cpp
    controls.cpp
    event_guard.h
    files.cpp
    form.cpp
    image.cpp
    registry.cpp
    timer.cpp
    window_canvas.cpp
    window_canvas.h
    window_class.cpp
    window_class.h
)
