#pragma once

// The code this edition of the program goes by: its application name, and
// the software it names in every request to the maker's services.
inline constexpr char PRODUCT_CODE[] = "QLLT2024";

// The tax year this edition prepares returns for.
inline constexpr int TAX_YEAR = 2024;
