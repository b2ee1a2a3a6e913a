# The pass phrase of the save files. Changing it makes every existing save unreadable, and the game
# deletes a save that it cannot decipher.
set(QINGYA_SAVE_PASSWORD "QingYa-SuiShiJi-7f3c91d2e8b64a05" CACHE STRING "Pass phrase of the save files: 32 ASCII characters")

string(LENGTH "${QINGYA_SAVE_PASSWORD}" password_length)
if(NOT password_length EQUAL 32 OR NOT QINGYA_SAVE_PASSWORD MATCHES "^[ -~]+$")
    message(FATAL_ERROR "QINGYA_SAVE_PASSWORD must be exactly 32 printable ASCII characters.")
endif()

# It goes into a header, not onto the command line, so that no build log shows it.
string(HEX "${QINGYA_SAVE_PASSWORD}" escaped_password)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped_password ${escaped_password})
configure_file(src/framework/save/SavePassword.h.in generated/SavePassword.h @ONLY)
target_include_directories(qingya_framework PRIVATE ${PROJECT_BINARY_DIR}/generated)
