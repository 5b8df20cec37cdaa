// dao_puab.cpp — the category panel and its five catalogues.
#include "schema/dao_puab.h"

namespace mantora::schema {

namespace {

// Restaurant: depth first, each parent before its children. In "Vinos"
// (212) the fifth child repeats the code 2124 of the fourth; both rows go in.
const std::vector<PanelRow> kRestaurante = {
    {"1", "ALIMENTOS Y BEBIDAS NO ALCOHÒLICAS", 134},
    {"11", "ALIMENTOS", kNoPicture},
    {"111", "Pan y cereales", 130},
    {"1111", "ARROZ", 135},
    {"1112", "PAN", 130},
    {"1113", "PASTA ALIMENTICIA", 133},
    {"1114", "PASTELERIA, BOLLERIA Y MASAS COCINADAS", 128},
    {"1115", "HARINAS Y CEREALES", 102},
    {"112", "Carnes", 96},
    {"1121", "CARNE DE VACA", 96},
    {"1122", "CARNE DE TERNERA Y AÑOJO", 96},
    {"1123", "CARNE DE PORCINO", 89},
    {"1124", "CARNE DE OVINO", 96},
    {"1125", "CARNE DE AVE", 105},
    {"1126", "CHARCUTERIA", 104},
    {"1127", "PREPARADOS DE CARNE", 106},
    {"1128", "OTRAS CARNES Y CASQUERIA", 96},
    {"113", "Pescados, crustaceos y moluscos", 107},
    {"1131", "PESCADO FRESCO Y CONGELADO", 107},
    {"1132", "CRUSTACEOS Y MOLUSCOS", 90},
    {"1133", "PESCADO EN CONSERVA Y PREPARADOS", 107},
    {"114", "Productos lacteos, quesos y huevos", 91},
    {"1141", "LECHE", 91},
    {"1142", "OTROS PRODUCTOS LACTEOS", 100},
    {"1143", "QUESOS", 101},
    {"1144", "HUEVOS", 108},
    {"115", "Aceites y grasas", 117},
    {"1151", "MANTEQUILLA Y MARGARINA", 121},
    {"1152", "ACEITES", 117},
    {"116", "Frutas", 118},
    {"1161", "FRUTAS FRESCAS", 118},
    {"1162", "FRUTAS EN CONSERVA Y FRUTOS SECOS", 98},
    {"117", "Legumbres, hortalizas y patatas", 109},
    {"1171", "LEGUMBRES Y HORTALIZAS FRESCAS", 109},
    {"1172", "LEGUMBRES Y HORTALIZAS SECAS", 109},
    {"1173", "LEGUMBRES Y HORTALIZAS EN CONSERVA", 109},
    {"1174", "PATATAS Y SUS PREPARADOS", 132},
    {"118", "Azucar, chocolates y confituras", 124},
    {"1181", "AZUCAR", 110},
    {"1182", "CHOCOLATES Y CONFITURAS", 124},
    {"119", "Otros productos alimenticios", 134},
    {"1191", "OTROS PRODUCTOS ALIMENTICIOS", 134},
    {"12", "BEBIDAS NO ALCOHÒLICAS", 120},
    {"121", "Café cacao e infusiones", 122},
    {"1211", "CAFE, CACAO E INFUSIONES", 122},
    {"122", "Agua mineral, refrescos y zumos", 112},
    {"1221", "AGUA MINERAL, REFRESCOS Y ZUMOS", 112},
    {"2", "BEBIDAS ALCOHÒLICAS , TABACO  Y ENVOLTURAS", 113},
    {"21", "BEBIDAS ALCOHÒLICAS", 114},
    {"211", "Espirituosos y licores", 114},
    {"2111", "Aguardientes y Rones", 114},
    {"2112", "Brandy y Whiskys", 114},
    {"2113", "Ginebras y Vodkas", 114},
    {"2114", "Cremas de Licor", 114},
    {"2115", "TEQUILAS", 114},
    {"2116", "COCTELES", 115},
    {"212", "Vinos", 114},
    {"2121", "Vinos Cabernet Sauvignon", 114},
    {"2122", "Vinos Malvec", 114},
    {"2123", "Vinos Merlot", 114},
    {"2124", "Vinos Pinot Noir", 114},
    {"2124", "Siraz", 114},
    {"2125", "Tempranillo", 114},
    {"2126", "Chardonnay", 114},
    {"2127", "Sauvignon Blanc", 114},
    {"213", "Cerveza", 116},
    {"2131", "CERVEZA", 116},
    {"3", "Empaques", 62},
    {"31", "Bolsas", 62},
    {"311", "Bolsas Plasticas", 62},
    {"3111", "Bolsa Industriales", 62},
    {"3112", "Bolsa Caseras", 62},
    {"4", "Servicios", 113},
    {"41", "Decoraciones", 113},
    {"411", "Decoraciones a la Mesa", 113},
    {"4111", "Decoraciones a la Mesa", 113},
    {"42", "Servicios Adicionales", 113},
    {"421", "Servicios Adicionales", 113},
    {"4211", "Servicios Adicionales", 113},
};

// The category rows here go straight from two-digit groups (81) to four-digit codes (8111), with
// no three-digit level. The name "Mobiliario de jardín" appears under both 84 and 85, and both
// rows go in.
const std::vector<PanelRow> kFerreteria = {
    {"8", "FERRETERIAS", kNoPicture},
    {"81", "FERRETERIA", kNoPicture},
    {"8111", "Metalistería", 138},
    {"8112", "Cerrajería", 139},
    {"8113", "Herramientas", 140},
    {"8114", "Ferretería General", 140},
    {"82", "HERRAJES", kNoPicture},
    {"8211", "Herrajes para obra y decoración", 139},
    {"8212", "Herrajes para muebles", 139},
    {"83", "BAÑOS", kNoPicture},
    {"8311", "Accesorios de baño", 143},
    {"8312", "Grifería baño", 143},
    {"8313", "Mobiliario de baño", 143},
    {"8314", "Sanitarios y lavabos", 143},
    {"84", "MOBILARIO", kNoPicture},
    {"8411", "Mobiliario de cocina", 145},
    {"8412", "mobiliario de hogar y oficina", 3},
    {"8413", "Mobiliario infantil", 24},
    {"8414", "Mobiliario de jardín", 23},
    {"85", "JARDIN", kNoPicture},
    {"8511", "Jardin Herramienta manual", 146},
    {"8512", "Jardin Herramienta eléctrica", 146},
    {"8513", "Mobiliario de jardín", 146},
    {"8514", "Equipamiento de jardín", 146},
    {"8515", "Jardin Artículos para riego", 146},
};

// Only four-digit rows, with no parent rows, and not in code order: 5112 and 5113 follow 5132.
// They are inserted as listed.
const std::vector<PanelRow> kRopa = {
    {"5111", "Ropa Bebe Niño", 65}, {"5121", "Ropa Infantil Niño", 66}, {"5122", "Ropa Infantil Niña", 64},
    {"5131", "Ropa Hombre", 64},    {"5132", "Ropa Mujer", 64},         {"5112", "Ropa Bebe Niña", 64},
    {"5113", "Accesorios", 64},
};

// Only four-digit leaf rows, as in kRopa.
const std::vector<PanelRow> kPapeleria = {
    {"6111", "Uniformes", 26}, {"6121", "Papeleria", 67},       {"6122", "Libreria", 34},
    {"6131", "Miselania", 68}, {"6132", "Insumos Medicos", 39},
};

// Flat codes 1001 to 1022, all without a picture, so each is stored with Img as Null.
const std::vector<PanelRow> kTiendaPiel = {
    {"1001", "HIDRATANTES", kNoPicture},
    {"1002", "REESTRUCTURADORAS", kNoPicture},
    {"1003", "DESPIGMENTANTES", kNoPicture},
    {"1004", "QUERATOLITICOS", kNoPicture},
    {"1005", "PROTECCION SOLAR", kNoPicture},
    {"1006", "MAQUILLAJE", kNoPicture},
    {"1007", "ANTIMICOTICOS", kNoPicture},
    {"1008", "ANTIBACTERIANOS TOPICOS", kNoPicture},
    {"1009", "CORTICOIDES TOPICOS", kNoPicture},
    {"1010", "ANTIPAÑALITICOS", kNoPicture},
    {"1011", "CICATRIZANTES", kNoPicture},
    {"1012", "ANTIEDAD", kNoPicture},
    {"1013", "LIMPIADORES CUTANEOS", kNoPicture},
    {"1014", "EXFOLIANTES", kNoPicture},
    {"1015", "ANTI ACNE", kNoPicture},
    {"1016", "PEDIATRICOS", kNoPicture},
    {"1017", "SHAMPOO MEDICADO", kNoPicture},
    {"1018", "INMUNOMODULADORES", kNoPicture},
    {"1019", "REPIGMENTADORES", kNoPicture},
    {"1020", "PSORIACICOS", kNoPicture},
    {"1021", "ANTICAIDA", kNoPicture},
    {"1022", "LABIALES", kNoPicture},
};

}  // namespace

// The comparison is exact and case-sensitive. The pointer refers to a namespace-scope vector, so
// it stays valid for the whole program.
const std::vector<PanelRow>* DAO_PuAB::catalogue(const std::string& caption) {
  if (caption == "Panel Restaurante") return &kRestaurante;
  if (caption == "Panel Ferreteria") return &kFerreteria;
  if (caption == "Panel Ropa") return &kRopa;
  if (caption == "Panel Papeleria") return &kPapeleria;
  if (caption == "Panel Tienda Piel") return &kTiendaPiel;
  return nullptr;
}

std::string DAO_PuAB::insert_statement(const PanelRow& row) {
  // kNoPicture becomes the bare word NULL, and any other number becomes its unquoted decimal text.
  const std::string img = row.img == kNoPicture ? "NULL" : std::to_string(row.img);
  // The values carry no column names, so they must follow the order Codigo, Nombre, Img that
  // Recrear creates. For example, {"2111", "Aguardientes y Rones", 114} gives INSERT INTO `PuAB`
  // VALUES ('2111', 'Aguardientes y Rones', 114); and {"11", "ALIMENTOS", kNoPicture} ends in
  // NULL);
  return std::string("INSERT INTO `PuAB` VALUES ('") + row.codigo + "', '" + row.nombre + "', " + img + ");";
}

// The drop's result is not checked before the create is sent. Codigo is VARCHAR(5), which holds
// every catalogue code here, since each has at most four characters.
void DAO_PuAB::Recrear() {
  dao_.comando("drop table PuAB");
  dao_.comando("CREATE TABLE `PuAB` ( `Codigo` VARCHAR(5),`Nombre` VARCHAR(250),`Img` Integer )");
}

int DAO_PuAB::CargarPanel(const std::string& caption) {
  const std::vector<PanelRow>* rows = catalogue(caption);
  // An unknown caption inserts nothing and reports 0, the same count as a catalogue whose every
  // insert failed.
  if (!rows) return 0;
  int inserted = 0;
  for (const PanelRow& row : *rows) {
    // A row counts only when comando returns a positive number. A failed row does not stop the
    // rows after it, so with every insert succeeding, "Panel Ropa" returns 7 and "Panel
    // Ferreteria" returns 25.
    if (dao_.comando(insert_statement(row)) > 0) ++inserted;
  }
  return inserted;
}

}  // namespace mantora::schema
