set(KFRAME_UI_SOURCES)  # the user-interface sources: application, forms, controls, registry, files
