# Build settings that the game reads at run time, each overridable by an environment
# variable of the same name (see engine/settings.h).
set(LUMBREVALE_FUNCTIONS_URL "" CACHE STRING "Base URL of the cloud functions")
set(LUMBREVALE_STORE_URL "" CACHE STRING "Base URL of the object store")
set(LUMBREVALE_ACCOUNT_HOST "" CACHE STRING "Host of the account-security service")
set(LUMBREVALE_API_KEY "" CACHE STRING "API key of the account-security service")
set(LUMBREVALE_IDENTITY_POOL "" CACHE STRING "Identity-pool identifier of the cloud back end")
set(LUMBREVALE_IDENTITY_URL "" CACHE STRING "Where the cloud back end issues identities")
set(LUMBREVALE_BACKUP_URL "" CACHE STRING "Base URL of the account backup kept by the server")
set(LUMBREVALE_WORDLIST_MASK "0x5A" CACHE STRING "One-byte mask of the bundled word list")

add_library(lumbrevale_settings INTERFACE)
target_compile_definitions(lumbrevale_settings INTERFACE
  LUMBREVALE_VERSION="${PROJECT_VERSION}"
  LUMBREVALE_DEFAULT_FUNCTIONS_URL="${LUMBREVALE_FUNCTIONS_URL}"
  LUMBREVALE_DEFAULT_STORE_URL="${LUMBREVALE_STORE_URL}"
  LUMBREVALE_DEFAULT_ACCOUNT_HOST="${LUMBREVALE_ACCOUNT_HOST}"
  LUMBREVALE_DEFAULT_API_KEY="${LUMBREVALE_API_KEY}"
  LUMBREVALE_DEFAULT_IDENTITY_POOL="${LUMBREVALE_IDENTITY_POOL}"
  LUMBREVALE_DEFAULT_IDENTITY_URL="${LUMBREVALE_IDENTITY_URL}"
  LUMBREVALE_DEFAULT_BACKUP_URL="${LUMBREVALE_BACKUP_URL}"
  LUMBREVALE_WORDLIST_MASK=${LUMBREVALE_WORDLIST_MASK}
  LUMBREVALE_INSTALL_SHARE="${CMAKE_INSTALL_PREFIX}/share/lumbrevale")
