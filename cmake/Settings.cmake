# What differs between one maker's build and another's. Override with -D; the values reach code as BuildSettings.

set(QUONDEL_VERSION "1.0.00" CACHE STRING "Version text shown to players")
set(QUONDEL_BUILD_NUMBER 36 CACHE STRING "Build number, compared with the version document and stored in saved games")

set(QUONDEL_PACKAGE "com.example.quondel" CACHE STRING "The game's package identifier in the store")
set(QUONDEL_TAMSORY_PACKAGE "com.example.tamsory" CACHE STRING "The identifier of the first app that the game promotes")
set(QUONDEL_FENNICK_PACKAGE "com.example.fennick" CACHE STRING "The identifier of the second")

# Files written under one phrase cannot be read under another, so it must not change between releases.
string(REPEAT "Mallow7hides4Toffee-q" 4 defaultPassPhrase)
set(QUONDEL_PASS_PHRASE "${defaultPassPhrase}" CACHE STRING "Encrypts app-data files: 21 ASCII characters, four times")

set(QUONDEL_WEB_HOST "" CACHE STRING "Serves the version document and the time; without one they are answered in process")
set(QUONDEL_BACKEND_TITLE_ID "quondel" CACHE STRING "The game's name at its backend")
# An administrator's key has no business in a client, so this one never reaches BuildSettings.
set(QUONDEL_BACKEND_DEVELOPER_KEY "" CACHE STRING "For the maker's own backend tools")
set(QUONDEL_FIRST_GHOST_ACHIEVEMENT_ID "first-ghost" CACHE STRING "The games service's id of the one achievement")
set(QUONDEL_NETWORK_ADS_APP_ID "quondel" CACHE STRING "The game's id at the ad network without banners")
set(QUONDEL_MOBILE_ADS_APP_ID "quondel" CACHE STRING "The game's id at the mobile-ads network")
set(QUONDEL_REWARDED_AD_UNIT "quondel/rewarded" CACHE STRING "Its unit for rewarded ads")
set(QUONDEL_INTERSTITIAL_AD_UNIT "quondel/interstitial" CACHE STRING "Its unit for interstitials")
set(QUONDEL_BANNER_AD_UNIT "quondel/banner" CACHE STRING "Its unit for banners")

# For the install: the software centre's entry and the Debian package.
set(QUONDEL_RELEASE_DATE "2026-12-28" CACHE STRING "The day that this version was released, as YYYY-MM-DD")
set(QUONDEL_MAINTAINER "The makers of Quondel <quondel@example.com>" CACHE STRING "Who answers for the package")
