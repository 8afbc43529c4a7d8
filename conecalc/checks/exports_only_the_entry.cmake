# Hidden visibility leaves the entry, undecorated, as the one export.
pe_exports(exports)
expect_equal("${exports}" "tellerfeder_kx_a" "exports")
