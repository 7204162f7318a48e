"""One module per screen or family; each has ``register()``."""
import importlib

MODULE_NAMES = ["common", "loading", "title", "levelmap", "shop", "kitchen", "cleaning",
                "snowman", "tree", "crystal", "giftcollect", "giftview", "story", "socks",
                "postcard", "particletex", "desktop"]


def modules():
    return [importlib.import_module(__name__ + "." + n) for n in MODULE_NAMES]
