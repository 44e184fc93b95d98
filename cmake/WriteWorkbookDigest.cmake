# Writes OUTPUT, the source that defines the digest which the game expects of the file WORKBOOK.
file(MD5 ${WORKBOOK} digest)
file(WRITE ${OUTPUT} "#include \"config/workbook/CurrentBundleVersion.h\"

const std::string_view Quondel::CurrentBundleVersion::ConfgHash = \"${digest}\";
")
