#include "gensrc/elements/APISupressJournalingTransactionsProxy.h"
