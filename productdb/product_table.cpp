#include "productdb/product_table.h"

// ---- The product table -----------------------------------------------------------
// One fixed block for the whole run (60000 slots of 81 bytes); every load
// fills it anew, nothing frees it.
ProductTable Products;
