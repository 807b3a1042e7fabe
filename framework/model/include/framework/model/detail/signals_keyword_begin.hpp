// No include guard: wraps the include of a header of another role that names its signals with
// the toolkit's keyword, which this role's targets switch off (the SDK uses the word as a name).
// Close with signals_keyword_end.hpp.
#if defined(QT_NO_KEYWORDS) && !defined(signals)
#define signals Q_SIGNALS
#define TAVRIN_SIGNALS_KEYWORD_SHIM
#endif
