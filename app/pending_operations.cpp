// Operations not built yet: each reports failure.
#include "app/operations.h"
