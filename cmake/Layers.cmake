# The folders of src/, lowest first. Each is one static library and may include only itself and those before it.
set(QUONDEL_LAYERS
    base
    engine
    framework
    app
    config
    services
    playerdata
    fight/world
    widgets
    fight/modes
    lobby
    tools
    main)
