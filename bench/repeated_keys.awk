# Writes 59998 records to standard output. Record n has code n and an EAN-13
# from 460 with its right check digit; every tenth record repeats the code and
# barcode of the record 5 before it.
# usage: awk -f bench/repeated_keys.awk > FILE
function ean(n,   s, body, i, d, sum) {
    body = sprintf("460%09d", n); sum = 0
    for (i = 12; i >= 1; --i) { d = substr(body, i, 1) + 0; sum += ((12 - i) % 2 == 0) ? 3 * d : d }
    return body ((10 - sum % 10) % 10)
}
BEGIN {
    for (n = 1; n <= 59998; ++n) {
        k = (n % 10 == 0) ? n - 5 : n
        printf "7%s%08d%-40s%010d%02d%04d\r\n", ean(k), k, "Product " n, 1250 + n, n % 17, 1200
    }
}
