#include "app/options/frmIndexOptions.h"
