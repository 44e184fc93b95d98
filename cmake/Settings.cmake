# What differs between one maker's build and another's. Override with -D; the values reach code as BuildSettings.

set(QUONDEL_VERSION "1.0.00" CACHE STRING "Version text shown to players")
set(QUONDEL_BUILD_NUMBER 36 CACHE STRING "Build number, compared with the version document and stored in saved games")

# Files written under one phrase cannot be read under another, so it must not change between releases.
string(REPEAT "Mallow7hides4Toffee-q" 4 defaultPassPhrase)
set(QUONDEL_PASS_PHRASE "${defaultPassPhrase}" CACHE STRING "Encrypts app-data files: 21 ASCII characters, four times")
