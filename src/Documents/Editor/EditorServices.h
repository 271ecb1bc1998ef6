// What the document editor uses of the document engine, the domain rules and the catalogue.
#pragma once

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Model/DocumentRules.h"
#include "Parties/CatalogCategory.h"
#include "Parties/LabelList.h"
